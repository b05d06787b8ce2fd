// The statistics panel of the main screen: its button opens it, the figures follow play while it is open,
// the egg takes no taps under it, and the time played reads as hours and minutes in both languages.
#include <cmath>
#include <limits>

#include "gameplay/EggHelper.h"
#include "gameplay/TapController.h"
#include "persistence/PlayerStatistics.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/UiScene.h"
#include "ui/StatisticsView.h"

using namespace ui_test;

namespace {

class StatisticsPanel : public UiScene {
protected:
    void SetUp() override {
        Launch();
        Frame();
    }
    StatisticsView& view() { return *engine().FindObjectOfType<StatisticsView>(); }
    bool SlidUp() { return view().gameObject().GetComponent<engine::Animator>()->GetBool("Show"); }
    std::string Figure(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }
};

}  // namespace

TEST_F(StatisticsPanel, TheButtonOpensThePanelAndTheCloseButtonSlidesItAway) {
    ASSERT_NE(engine().FindObjectOfType<StatisticsView>(), nullptr);
    EXPECT_FALSE(SlidUp());
    Tap("StatisticsButton");
    EXPECT_TRUE(view().IsOpen());
    EXPECT_TRUE(SlidUp());
    engine::GameObject* egg = engine().Find("PlayerEgg");
    ASSERT_NE(egg, nullptr);
    auto* tap = egg->GetComponent<TapController>();
    EXPECT_FALSE(tap->isTappable) << "no tap reaches the egg under the panel";
    EggHelper::AllowTappingOnCurrentEgg(true);  // as a popup closing over the panel does
    Frame();
    EXPECT_FALSE(tap->isTappable) << "the panel still holds the taps back";
    Wait(0.5);  // up, and before the daily diamond's popup comes over it
    Tap("StatisticsCloseButton");
    EXPECT_FALSE(view().IsOpen());
    EXPECT_FALSE(SlidUp());
    EXPECT_TRUE(tap->isTappable);
}

TEST_F(StatisticsPanel, TheFiguresFollowPlayWhileThePanelIsOpen) {
    Tap("StatisticsButton");
    Statistics& s = PlayerStatistics::Edit();
    s.taps = 12345;
    s.coinsEarned = 9876;
    s.eggsCracked = 3;
    s.totalFed = 1205;
    s.diamondsEarned = int64_t(std::numeric_limits<int32_t>::max());
    s.secondsPlayed = 3 * 3600 + 12 * 60 + 50;
    Frame();
    EXPECT_EQ(Figure(view().tapsText), "12.3K");
    EXPECT_EQ(Figure(view().coinsText), "9,876");
    EXPECT_EQ(Figure(view().eggsText), "3");
    EXPECT_EQ(Figure(view().fedText), "1,205");
    EXPECT_EQ(Figure(view().diamondsText), "2.14B");
    EXPECT_EQ(Figure(view().timeText), "3 h 12 min");
    Wait(11);  // game time is play time
    EXPECT_EQ(Figure(view().timeText), "3 h 13 min");
    GameManager::SetCoins(GameManager::Coins() + 200);
    Frame();
    EXPECT_EQ(Figure(view().coinsText), "10.0K");
}

TEST_F(StatisticsPanel, TimePlayedReadsAsHoursAndMinutesInBothLanguages) {
    struct Case {
        double seconds;
        const char* english;
        const char* russian;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0 min", "0 мин"},
        {59.9, "0 min", "0 мин"},
        {3599, "59 min", "59 мин"},
        {3600, "1 h 0 min", "1 ч 0 мин"},
        {11530, "3 h 12 min", "3 ч 12 мин"},
        // Hours are grouped below 10 000 and short from there, where the minutes go.
        {9999 * 3600.0 + 59 * 60, "9,999 h 59 min", "9\u00a0999 ч 59 мин"},
        {10000 * 3600.0 + 59 * 60, "10.0K h", "10,0\u00a0тыс. ч"},
        {1e300, "9.22Qi h", "9,22\u00a0квинтлн ч"},
        {-5, "0 min", "0 мин"},
        {inf, "0 min", "0 мин"},
        {std::nan(""), "0 min", "0 мин"},
    };
    for (bool russian : {false, true}) {
        Launch();
        engine().application().systemLanguage =
            int(russian ? engine::SystemLanguage::Russian : engine::SystemLanguage::English);
        Frame();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.seconds << " s, " << (russian ? "Russian" : "English"));
            EXPECT_EQ(StatisticsView::PlayTimeText(c.seconds), russian ? c.russian : c.english);
        }
    }
}
