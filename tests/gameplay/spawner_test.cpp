// The spawner: which model and bar the wrapper gets for the selected egg, the rebuild when the camera heads
// back from the shop, and a reload of the main scene.
#include "context/CommonUtils.h"
#include "tests/gameplay/EggScene.h"

using namespace egg_test;

namespace {

// A replaced model can still be a child while its destruction is pending, so those are left out;
// each remaining child adds 1.
int ModelsUnderWrapper(engine::Engine& e) {
    int n = 0;
    for (engine::Transform* t : e.Find("DragonEggWrapper")->transform().children())
        n += !t->gameObject().destroyPending();
    return n;
}

}  // namespace

TEST_F(EggScene, TheGoldEggsGlintIsTurnedAndOtherEggsKeepTheirModels) {
    Frame();
    engine::Transform& gold = Find("PlayerEgg")->transform();
    // Fatal on purpose: the glint is read as the second child, which must exist first.
    ASSERT_EQ(gold.childCount(), 2);
    const engine::Quat turned = gold.GetChild(1)->localRotation();
    const engine::Quat expected = engine::Quat::Euler(0, 0, -167);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components one by one.
    EXPECT_NEAR(
        std::fabs(turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w), 1,
        1e-5f);
}

TEST_F(EggScene, ReturningFromTheShopPlacesTheNewlySelectedEggOrItsDragon) {
    struct Case {
        EGG_TYPE selected;
        std::optional<int> storedHealth;
        const char* model;
        int barMaximum;
    };
    const Case cases[] = {
        {EGG_TYPE::BLACK, std::nullopt, "PlayerEgg", kBlackMaxHealth},
        {EGG_TYPE::BLACK, 0, "PlayerDragon", 1200},
        {EGG_TYPE::GOLD, std::nullopt, "PlayerEgg", kGoldMaxHealth},  // the same egg, placed again
    };
    // The gold case has to stay last, because the check after the loop reads the health bar it
    // leaves behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EggTypeName(c.selected) << " " << c.model);
        FreshInstall();
        Frame();
        TapObject("PlayerEgg");
        CommonUtils::SetEggType(CONS::SELECTED_EGG, c.selected);
        // Without a stored health the egg comes up as an egg; a health of 0 means it has hatched,
        // so the dragon and the feed bar are expected.
        if (c.storedHealth) store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string(EggTypeName(c.selected)), 0);
        Messenger::Broadcast(MessengerKeys::CameraGoToMainView);
        Frame();

        EXPECT_EQ(ModelsUnderWrapper(engine()), 1);
        EXPECT_TRUE(Live(c.model));
        EXPECT_EQ(DragonEggSpawner::SelectedEggType(), c.selected);
        // The cast gives both branches the common base type, so one reference can stand for
        // whichever bar should be showing.
        LevelBar& bar = c.storedHealth ? static_cast<LevelBar&>(*FeedBar::Instance) : *HealthBar::Instance;
        EXPECT_TRUE(bar.gameObject().activeInHierarchy());
        EXPECT_EQ(bar.slider->maxValue(), c.barMaximum);
        EXPECT_FALSE((c.storedHealth ? static_cast<LevelBar&>(*HealthBar::Instance) : *FeedBar::Instance)
                         .gameObject()
                         .activeInHierarchy());
    }
    // The gold egg placed again still carries the tap it took before the shop.
    EXPECT_EQ(TextOf(HealthBar::Instance->currentPointsText), std::to_string(kGoldMaxHealth - 1));
}

TEST_F(EggScene, ASelectedKindMissingFromTheCatalogueGivesWayToTheGoldEgg) {
    store().SetLong(CONS::SELECTED_EGG, 9);
    Frame();
    EXPECT_EQ(ModelsUnderWrapper(engine()), 1);
    EXPECT_TRUE(Live("PlayerEgg"));
    EXPECT_EQ(DragonEggSpawner::SelectedEggType(), EGG_TYPE::GOLD);
    // The fallback is written to the store as well, so the unknown 9 is replaced by 1 and not
    // merely ignored.
    EXPECT_EQ(store().GetLong(CONS::SELECTED_EGG), 1);
    EXPECT_FALSE(engine().log().Contains("Failed to get DragonEgg from setup!"));
}

TEST_F(EggScene, ReloadingTheMainSceneKeepsTheEconomyAndPlacesTheSameEggAgain) {
    Frame();
    TapObject("PlayerEgg", 3);
    engine().LoadScene(scenes::kMainScene);
    Frame();
    Frame();
    EXPECT_EQ(GameManager::Coins(), 3);
    EXPECT_EQ(GameManager::TestTapsCount, 3);
    // Reloading must not leave a second copy of the objects that carry the economy.
    EXPECT_EQ(engine().FindObjectsOfType<Context>().size(), 1u);
    EXPECT_EQ(engine().FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(ModelsUnderWrapper(engine()), 1);
    EXPECT_EQ(TextOf(HealthBar::Instance->currentPointsText), std::to_string(kGoldMaxHealth - 3));
    // One more tap has to pay exactly one coin, 3 to 4; a tap handled twice after the reload would
    // show here.
    TapObject("PlayerEgg");
    EXPECT_EQ(GameManager::Coins(), 4);
}
