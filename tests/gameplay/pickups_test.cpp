// Bonus pickups: the roll, where a pickup appears, how it rises, and what a tap on it does.
#include <cmath>
#include <memory>

#include "audio/AudioManager.h"
#include "gameplay/CandyConeSpawnManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "tests/collectors/CollectorsScene.h"

using namespace collectors_test;

// One roll r is held against both chances, and a pickup comes when r is not above its chance. With
// chances 10/20, r = 10 gives both, 11 and 20 give the candy cane alone, and 21 gives neither. A
// chance of 0 gives nothing even at r = 1, and a chance of 100 still gives at r = 100.
TEST(PickupRoll, EachPickupComesWhenItsChanceReachesTheRoll) {
    struct Case {
        int r, diamondChance, candyChance;
        bool diamond, candyCane;
    };
    const Case cases[] = {
        {1, 10, 20, true, true},   {10, 10, 20, true, true},    {11, 10, 20, false, true},
        {20, 10, 20, false, true}, {21, 10, 20, false, false},  {100, 10, 20, false, false},
        {1, 0, 0, false, false},   {100, 100, 100, true, true}, {50, 100, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r=" << c.r << " chances " << c.diamondChance << "/" << c.candyChance);
        auto got = CandyConeSpawnManager::PickupsForRoll(c.r, c.diamondChance, c.candyChance);
        EXPECT_EQ(got.diamond, c.diamond);
        EXPECT_EQ(got.candyCane, c.candyCane);
    }
}

// Where std::round would take 2.5 to 3, this rounding gives 2, while 3.5 goes to 4. The -0.5 case
// compares equal to plain zero whichever sign the result carries, because floating-point -0 == 0.
TEST(PickupRoll, TheColumnRoundsHalvesToTheEvenNeighbour) {
    const std::pair<float, float> cases[] = {{2.5f, 2},   {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                                             {-0.5f, -0}, {2.49f, 2}, {2.51f, 3},  {7.0f, 7}};
    for (auto [x, expected] : cases) EXPECT_EQ(CandyConeSpawnManager::RoundHalfToEven(x), expected) << x;
}

namespace {

engine::AudioClipPtr NamedClip(const char* name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    // The samples are all zero, since only the clip's name matters here: PlayCount looks plays up
    // by it.
    clip->samples.assign(4410, 0);
    return clip;
}

class PickupsTest : public CollectorsScene {
protected:
    PickupsTest() {
        withCanvas_ = true;
        beforeAwake_ = [](engine::Engine& e) {
            e.CreateObject("Sounds")->AddComponent<engine::AudioSource>()->playOnAwake = false;
            auto* audio = e.CreateObject("AudioManager")->AddComponent<AudioManager>();
            audio->candyCaneCracked = NamedClip("candyCaneCracked");
            audio->diamondsCracked = NamedClip("diamondsCracked");
            audio->isMusic = true;
        };
    }
    // The order matters: the fake analytics is in place before the scene is built, and the reward
    // time is stored before Start, so the diamond counts checked below begin at 0.
    void SetUp() override {
        CollectorsScene::SetUp();
        sdk::Services::SetAnalytics(analytics);
        Build();
        store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 23:32:04");  // no daily diamond
        Start();
    }

    CandyConeSpawnManager& spawner() {
        return *engine().Find("CandyConeSpawnArea")->GetComponent<CandyConeSpawnManager>();
    }
    // One egg tap with these chances; returns the pickups under the spawn area afterwards.
    std::vector<engine::Transform*> Tap(int diamondChance, int candyChance) {
        // The chances must be set before the broadcast, which makes the roll. No frame is stepped
        // here, so the pickups have to exist as soon as Broadcast returns. The list also holds
        // pickups left from earlier taps, and its raw pointers don't outlive the objects, so tests
        // that wait for a removal hold an engine::Ref instead.
        spawner().diamondSpawnChance = diamondChance;
        spawner().candyCaneSpawnChance = candyChance;
        Messenger::Broadcast(MessengerKeys::CandyConeSpawn);
        return spawner().transform().children();
    }
    void PressOn(engine::GameObject& obj) {
        // The point is taken once, so the release lands where the press did even if the object
        // moves or is destroyed in the frame between. Nothing touches obj after this line.
        const engine::Vec2 at = obj.GetComponent<engine::RectTransform>()->GetScreenRect().center();
        engine().input().Press(at);
        engine().Step(kFrame);
        engine().input().Release(at);
        engine().Step(kFrame);
    }
    std::vector<std::string> PlusCrackedTypes() const {
        std::vector<std::string> types;
        // Events keep the order they were sent in, and the type is read as the first parameter's
        // value; at(0) throws if such an event carries no parameters.
        for (auto& e : analytics->events)
            if (e.name == "MAIN__on_plus_cracked") types.push_back(e.parameters.at(0).second);
        return types;
    }
    int PlayCount(const std::string& clip) {
        // Casting to a reference throws if the engine runs with another audio output, rather than
        // passing as zero plays. A clip that was never played has no entry and counts as 0.
        auto& counts = dynamic_cast<engine::SilentAudioOutput&>(engine().audio()).playCounts();
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }

    std::shared_ptr<sdk::testing::FakeAnalyticsProvider> analytics =
        std::make_shared<sdk::testing::FakeAnalyticsProvider>();
};

}  // namespace

TEST_F(PickupsTest, ATapReleasesTheDiamondFirstThenTheCandyCaneInsideTheSpawnArea) {
    // Zero chances must release nothing, which also leaves the area empty, so indices 0 and 1
    // below belong to the second tap.
    EXPECT_TRUE(Tap(0, 0).empty());
    auto pickups = Tap(100, 100);
    ASSERT_EQ(pickups.size(), 2u);
    EXPECT_EQ(pickups[0]->gameObject().name(), "DiamondPickup(Clone)");
    EXPECT_EQ(pickups[1]->gameObject().name(), "CandyCanePickup(Clone)");
    const engine::Rect area = engine::LocalRectOf(spawner().gameObject());
    for (engine::Transform* p : pickups) {
        // The rise's first step has already run: up by 6, sideways by 1 or 2.
        const engine::Vec3 at = p->localPosition();
        // The column is a whole number and so is the sideways step, so x is still whole after the
        // first step.
        EXPECT_EQ(at.x, std::round(at.x));
        // A pickup placed right at the edge may already have drifted up to 2 past it. The height
        // needs no such slack, because the known rise of 6 is subtracted.
        EXPECT_LE(std::fabs(at.x), area.width / 2 + 2);
        EXPECT_LE(std::fabs(at.y - 6), area.height / 2);
        EXPECT_EQ(at.z, 0);
    }
}

TEST_F(PickupsTest, APickupRisesDriftingOneWayUntilItPassesTheTop) {
    engine::Transform* pickup = Tap(0, 100).at(0);
    engine::Ref<engine::GameObject> alive(&pickup->gameObject());
    engine::Vec3 last = pickup->localPosition();
    float side = 0;
    for (int frame = 0; frame < 20; ++frame) {
        engine().Step(kFrame);
        const engine::Vec3 now = pickup->localPosition();
        EXPECT_FLOAT_EQ(now.y - last.y, 6);
        const float dx = now.x - last.x;
        EXPECT_TRUE(std::fabs(dx) == 1 || std::fabs(dx) == 2) << dx;
        // The first frame fixes the side as 1 or -1; from then on dx * side is positive only while
        // the drift keeps that direction.
        if (side == 0) side = dx > 0 ? 1 : -1;
        EXPECT_GT(dx * side, 0);
        last = now;
    }
    Seconds(5.1);  // the rise's 301 steps, one a frame
    EXPECT_FALSE(alive);
}

TEST_F(PickupsTest, TheSameSeedPlacesAPickupAlike) {
    engine().random().Seed(42);
    const engine::Vec3 first = Tap(0, 100).at(0)->localPosition();
    engine().Destroy(&spawner().transform().GetChild(0)->gameObject());
    // The destroyed pickup has to leave the list before the next tap, or at(0) would return it
    // again. Seeding comes after this step, so nothing the frame draws can shift the second
    // placement.
    engine().Step(kFrame);
    engine().random().Seed(42);
    EXPECT_EQ(Tap(0, 100).at(0)->localPosition(), first);
}

// A diamond leaves more traces than its own: its tap reports "candy_cane" and then "diamond" and
// plays both sounds once. A candy cane reports and plays only its own, and the diamond count stays
// 0.
struct TapCase {
    const char* name;
    int diamondChance, candyChance;
    int diamondsAfter;
    std::vector<std::string> events;
    int candySounds, diamondSounds;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class PickupTap : public PickupsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PickupTap, BurstsThePickupAndCreditsOnlyADiamond) {
    const TapCase& c = GetParam();
    engine::GameObject& pickup = Tap(c.diamondChance, c.candyChance).at(0)->gameObject();
    engine::Ref<engine::GameObject> alive(&pickup);
    // The picture and the pickup are followed apart: the picture goes with the tap, while its
    // parent stays until the burst ends.
    engine::Ref<engine::GameObject> picture(&pickup.transform().Find("Image")->gameObject());
    PressOn(*picture);
    EXPECT_EQ(diamonds().GetDiamonds(), c.diamondsAfter);
    EXPECT_EQ(PlusCrackedTypes(), c.events);
    EXPECT_EQ(PlayCount("candyCaneCracked"), c.candySounds);
    EXPECT_EQ(PlayCount("diamondsCracked"), c.diamondSounds);
    EXPECT_FALSE(picture);
    EXPECT_TRUE(alive);  // still bursting
    Seconds(1);
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickupTap,
                         ::testing::Values(TapCase{"Diamond", 100, 0, 1, {"candy_cane", "diamond"}, 1, 1},
                                           TapCase{"CandyCane", 0, 100, 0, {"candy_cane"}, 1, 0}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(PickupsTest, AnUntappedPickupGivesNothing) {
    Tap(100, 100);
    Seconds(6);
    EXPECT_TRUE(spawner().transform().children().empty());
    EXPECT_EQ(diamonds().GetDiamonds(), 0);
    EXPECT_TRUE(PlusCrackedTypes().empty());
}

TEST_F(PickupsTest, ARiseThatEndsOffScreenRemovesThePickupAndOneInSightStays) {
    // A tall canvas: the top-edge test never fires, so only the end of the rise decides.
    engine::GameObject* tall = engine().CreateObject("TallCanvas");
    // At 6 a step, 301 steps climb 1806, far short of the top of a canvas 100000 high.
    engine::RectTransform::Ensure(*tall).setSizeDelta({100, 100000});
    spawner()._canvasParent = tall;
    engine::Ref<engine::GameObject> risen(&Tap(0, 100).at(0)->gameObject());
    Seconds(5.5);
    EXPECT_FALSE(risen);

    // With no climb the pickup is still in view when its steps run out. The first one has been
    // removed by now, so at(0) is the new one.
    spawner().yMoveOffset = 0;  // this one only drifts sideways, and stays in sight
    engine::Ref<engine::GameObject> stayed(&Tap(0, 100).at(0)->gameObject());
    Seconds(5.5);
    EXPECT_TRUE(stayed);
}

TEST_F(PickupsTest, QuickTapsKeepTheRisingPickupsWithinTheLimitDroppingCandyCanesFirst) {
    const int limit = spawner().maxPickupsOnScreen;
    // The limit is pinned because the final pattern depends on it: 12 taps release 24 pickups,
    // enough to push out the older candy canes and then diamonds, leaving 7 diamonds and 1 candy
    // cane.
    ASSERT_EQ(limit, 8);
    for (int tap = 0; tap < 12; ++tap) {
        Tap(100, 100);  // a diamond and a candy cane each time
        EXPECT_LE(int(spawner().RisingPickups().size()), limit) << "tap " << tap;
    }
    std::vector<engine::GameObject*> rising = spawner().RisingPickups();
    EXPECT_EQ(int(rising.size()), limit);
    // Every candy cane but the newest has made way, and the diamonds that were left went oldest first.
    EXPECT_EQ(rising.back()->name(), "CandyCanePickup(Clone)");
    for (size_t i = 0; i + 1 < rising.size(); ++i) EXPECT_EQ(rising[i]->name(), "DiamondPickup(Clone)") << i;
    // RisingPickups drops a pickup that made way at once, but it remains a child of the spawn area
    // until a frame has run.
    engine().Step(kFrame);
    EXPECT_EQ(int(spawner().transform().children().size()), limit);  // the ones made way for are gone

    // A burst pickup is on its way out: it leaves its place to the next one.
    PressOn(rising.front()->transform().Find("Image")->gameObject());
    EXPECT_EQ(int(spawner().RisingPickups().size()), limit - 1);
    // A single diamond fills the free place, so nothing else makes way: 8 are rising, and the
    // bursting one is the ninth child.
    Tap(100, 0);
    EXPECT_EQ(int(spawner().RisingPickups().size()), limit);
    EXPECT_EQ(int(spawner().transform().children().size()), limit + 1);
}
