// The diamonds counter: the label follows the wallet and the icon pops on every change.
#include "collectors/DiamondsCounterUI.h"
#include "tests/collectors/CollectorsScene.h"

using namespace collectors_test;

namespace {

// Checks that the counter's label shows the wallet's count and that its icon animates on a change,
// then returns to Idle. The scene is built with a canvas, and StartWith() saves a count and a
// recent reward time before the start steps, so the daily diamond cannot alter the number under
// test.
class DiamondsCounterTest : public CollectorsScene {
protected:
    // Set before Build() runs the scene builder, which reads it.
    DiamondsCounterTest() { withCanvas_ = true; }

    void StartWith(int count) {
        Build();
        store().SetInt(CONS::DIAMONDS_COUNT, count);
        store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 23:32:04");  // no reward due
        Start();
    }
    engine::Text& label() { return *engine().Find("DiamondsCountText")->GetComponent<engine::Text>(); }
    engine::Animator& icon() { return *engine().Find("DiamondIcon")->GetComponent<engine::Animator>(); }
};

}  // namespace

TEST_F(DiamondsCounterTest, ShowsTheCountAtStartAndPopsTheIcon) {
    StartWith(7);
    // Short enough to catch the icon during its pop; a second later it is idle again.
    Seconds(0.1);
    EXPECT_EQ(label().text, "7");
    EXPECT_EQ(icon().currentStateName(), "DiamondAdd");
    Seconds(1);
    EXPECT_EQ(icon().currentStateName(), "Idle");
}

TEST_F(DiamondsCounterTest, SpendingAlsoUpdatesTheLabelAndPopsTheIcon) {
    StartWith(7);
    Seconds(1);
    diamonds().AddDiamonds(-3);
    Seconds(0.1);
    EXPECT_EQ(label().text, "4");
    EXPECT_EQ(icon().currentStateName(), "DiamondAdd");
}

TEST_F(DiamondsCounterTest, WithoutAWalletTheLabelKeepsItsText) {
    // The hook runs before anything wakes, so the inactive wallet never sets its Instance and the
    // counter starts without one.
    beforeAwake_ = [](engine::Engine& e) {
        for (auto& obj : e.objects())
            if (obj->name() == "DiamondsCollector") obj->SetActive(false);
        e.Find("DiamondsCountText")->GetComponent<engine::Text>()->text = "-";
    };
    Build();
    Start();
    Seconds(0.5);
    EXPECT_FALSE(DiamondsCollector::Instance);
    EXPECT_EQ(label().text, "-");
    EXPECT_EQ(icon().currentStateName(), "Idle");
}
