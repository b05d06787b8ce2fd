// The hatched dragon: feeding it by taps, the food thrown to it, and the pieces tossed over it.
#include <cmath>

#include "gameplay/DragonTapController.h"
#include "gameplay/Food.h"
#include "gameplay/LaunchWithRotation.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/gameplay/EggScene.h"

using namespace egg_test;

namespace {

const std::string kGoldFeed = std::string(CONS::CURRENT_FEED_) + "GOLD";

int FoodPieces(engine::Engine& e) {
    return int(e.FindObjectsOfType<Food>().size() + e.FindObjectsOfType<LaunchWithRotation>().size());
}

class HatchedDragon : public EggScene {
protected:
    void Hatch(std::optional<int> storedFeed) {
        store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 0);
        if (storedFeed) store().SetInt(kGoldFeed, *storedFeed);
        Frame();
    }
    engine::Vec3 WrapperPosition() { return Find("DragonEggWrapper")->transform().position(); }
    // A launched piece made by hand, the way the dragon's tap makes one.
    template <class Launcher>
    engine::GameObject* Throw(engine::Vec3 at, std::function<void(Launcher&)> tune = nullptr) {
        engine::GameObject* piece = engine().CreateObject("Piece");
        piece->transform().setPosition(at);
        piece->AddComponent<engine::Rigidbody>();
        auto* launcher = piece->AddComponent<Launcher>();
        if (tune) tune(*launcher);
        return piece;
    }
};

}  // namespace

TEST_F(HatchedDragon, TapsFeedByFiveUpToTheMaximumAndOnlyFeedingBelowItCounts) {
    struct Case {
        std::optional<int> storedFeed;
        int taps;
        bool signedIn;
        int feed, fedTotal, foodPieces, feedEvents;
        std::vector<long> scores;
    };
    const Case cases[] = {
        // 595 counts; the tap that reaches 600 does not; the full dragon eats nothing.
        {590, 3, true, 600, 5, 2, 1, {5}},
        // A dragon whose feed was never stored starts at 200.
        {std::nullopt, 2, true, 210, 10, 2, 2, {5, 10}},
        // Signed out, no score goes to the leaderboard; the rest is the same.
        {std::nullopt, 2, false, 210, 10, 2, 2, {}},
        {600, 2, true, 600, 0, 0, 0, {}},
        // A feed left above the maximum stays there.
        {650, 1, true, 650, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored feed " << c.storedFeed.value_or(-1) << ", " << c.taps << " taps");
        FreshInstall();
        gameServices->activations = c.signedIn ? 1 : 0;
        gameServices->authenticated = c.signedIn;
        Hatch(c.storedFeed);
        TapObject("PlayerDragon", c.taps);

        EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentFeed(), c.feed);
        EXPECT_EQ(store().GetInt(CONS::FEED_AMOUNT).value_or(0), c.fedTotal);
        EXPECT_EQ(TextOf(FeedBar::Instance->currentPointsText), std::to_string(c.feed) + "/600");
        EXPECT_EQ(FoodPieces(engine()), c.foodPieces);
        EXPECT_EQ(PlayCount("eat"), c.foodPieces);
        EXPECT_EQ(Events("FEED").size(), size_t(c.feedEvents));
        std::vector<long> scores;
        for (auto& [score, board] : gameServices->reportedScores) {
            scores.push_back(score);
            EXPECT_EQ(board, "dragonegg.feedamount");
        }
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(engine().log().Count("Dragon Tap"), size_t(c.taps));
    }
}

TEST_F(HatchedDragon, TheDragonIgnoresTapsWhileSwitchedOff) {
    Hatch(100);
    EggHelper::AllowTappingOnCurrentEgg(false);  // no egg to switch: the dragon stays tappable
    TapObject("PlayerDragon");
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentFeed(), 105);

    EggHelper::AllowTappingOnCurrentDragon(false);
    TapObject("PlayerDragon", 2);
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentFeed(), 105);
    EXPECT_EQ(engine().log().Count("Dragon Tap"), 1u);

    EggHelper::AllowTappingOnCurrentDragon(true);
    TapObject("PlayerDragon");
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentFeed(), 110);
}

TEST_F(HatchedDragon, FoodFliesAnArcOntoTheWrapperInItsFlightTimeAndIsEaten) {
    Hatch(100);
    const engine::Vec3 start{3, 0, 0}, target = WrapperPosition();
    engine::Ref<engine::GameObject> piece = Throw<Food>(start);
    Frame();
    Food& food = *piece->GetComponent<Food>();
    const float d = engine::Distance(start, target);
    const float expected = d / (10 * std::cos(45 * 0.017453292f));
    EXPECT_NEAR(food.flightTime(), expected, 1e-5f);
    EXPECT_TRUE(engine().log().Contains("target DragonEggWrapper"));

    int frames = 0;
    while (piece && frames < 600) {
        const engine::Vec3 p = piece->transform().position();
        const float along = engine::Dot(p - start, target - start) / (d * d);
        EXPECT_GE(along, 0);
        EXPECT_LE(along, 1.0001f);
        // Above the straight line between its start and the wrapper: an arc, not a drop.
        EXPECT_GE(p.y + 1e-4f, engine::Lerp(start.y, target.y, along));
        Frame();
        ++frames;
    }
    EXPECT_FALSE(piece);
    EXPECT_NEAR(frames * kFrame, expected, 2 * kFrame);
}

TEST_F(HatchedDragon, AFlightThatWouldNeverEndIsCutShort) {
    Hatch(100);
    const std::function<void(Food&)> tunings[] = {
        [](Food& f) { f.launchSpeed = 0; }, [](Food& f) { f.launchAngle = 90; }, [](Food& f) { f.launchSpeed = -4; }};
    for (const auto& tune : tunings) {
        engine::Ref<engine::GameObject> piece = Throw<Food>({-4, 0, 0}, tune);
        Frame();
        EXPECT_FLOAT_EQ(piece->GetComponent<Food>()->flightTime(), Food::kMaxFlightSeconds);
        // Frames of no length move nothing on, and must not hang.
        for (int i = 0; i < 10; ++i) engine().Step(0);
        EXPECT_TRUE(piece);
        Frames(int(Food::kMaxFlightSeconds * 60) + 2);
        EXPECT_FALSE(piece);
    }
}

TEST_F(HatchedDragon, ATossedPieceAimsAboveTheWrapperSpinsAndGoesOnceItFallsOutOfTheWorld) {
    Hatch(100);
    const engine::Vec3 start{2, 0, 0};
    engine::Ref<engine::GameObject> piece = Throw<LaunchWithRotation>(start);
    Frame();
    auto* body = piece->GetComponent<engine::Rigidbody>();
    const engine::Vec3 aim = WrapperPosition() + engine::Vec3{0, 5, 0};
    const engine::Vec3 v = body->velocity;
    EXPECT_NEAR(engine::Length(v), 10, 0.5f);  // a physics step may already have pulled it down a little
    EXPECT_GT(engine::Dot(engine::Normalize(v), engine::Normalize(aim - start)), 0.99f);
    EXPECT_EQ(body->angularVelocity.x, 0);
    EXPECT_NEAR(body->angularVelocity.y, 5, 0.05f);  // less the angular drag of the steps so far
    EXPECT_EQ(body->angularVelocity.z, 0);

    int frames = 0;
    while (piece && frames < 600) {
        EXPECT_GE(piece->transform().position().y, LaunchWithRotation::kLowestY - 1);
        Frame();
        ++frames;
    }
    EXPECT_FALSE(piece);

    // Launched from the aim point itself there is no direction to fly: it only falls.
    engine::Ref<engine::GameObject> still = Throw<LaunchWithRotation>(aim);
    Frame();
    EXPECT_NEAR(still->GetComponent<engine::Rigidbody>()->velocity.x, 0, 1e-6f);
}
