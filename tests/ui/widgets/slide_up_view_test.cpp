// The slide-up panel: the title in capitals, the slide itself (a movement over several frames that ends on
// the panel's placement, and back out of view), and the close button with its analytics action.
#include <algorithm>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ProceduralClips.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/SlideUpView.h"

using namespace widgets_test;

namespace {

constexpr engine::Vec2 kPlaced{0, -300};      // where the open panel sits, canvas units from the centre
constexpr engine::Vec3 kHidden{0, -1500, 0};  // how far down the closed panel rests
constexpr float kSlideSeconds = 0.35f;

// A slide over "Show" as the game's scenes set one up: held out of view, sliding in and back out.
engine::AnimatorControllerPtr Slide() {
    namespace clips = engine::clips;
    using engine::ConditionMode;
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("Show");
    const int hidden = c->AddState("Hidden", clips::Hold(kHidden));
    const int up = c->AddState("Up", clips::Slide(kHidden, {}, kSlideSeconds));
    const int down = c->AddState("Down", clips::Slide({}, kHidden, kSlideSeconds));
    c->defaultState = hidden;
    c->AddTransition(hidden, up).When(ConditionMode::If, "Show");
    c->AddTransition(up, down).When(ConditionMode::IfNot, "Show");
    c->AddTransition(down, up).When(ConditionMode::If, "Show");
    return c;
}

class SlideUpViewTest : public WidgetScene {
protected:
    void Open(int language = int(engine::SystemLanguage::English)) {
        engine().application().systemLanguage = language;
        Load([this](engine::Engine& e, engine::Transform& canvas) {
            engine::GameObject* root = AddPanel(e, canvas, "SlideUpView", {1000, 1100}, kPlaced);
            view = root->AddComponent<SlideUpView>();
            view->animator = root->AddComponent<engine::Animator>(Slide());
            view->_bodyContainer = e.CreateObject("Body", &root->transform());
            close = AddPanel(e, root->transform(), "Close", {120, 120}, {420, 470});
            view->buttonClose = close->AddComponent<engine::Button>();
            view->_titlePowerUp = e.CreateObject("Title", &root->transform())->AddComponent<engine::Text>();
            view->_titlePowerUpFront = e.CreateObject("TitleFront", &root->transform())->AddComponent<engine::Text>();
        });
        Frame();
    }
    float Y() const { return view->transform().localPosition().y; }
    // Frames until the panel has been still for a few frames; the positions on the way.
    std::vector<float> Settle() {
        std::vector<float> path;
        for (int i = 0; i < 120; ++i) {
            Frame();
            path.push_back(Y());
        }
        return path;
    }

    SlideUpView* view = nullptr;
    engine::GameObject* close = nullptr;
};

}  // namespace

TEST_F(SlideUpViewTest, TheTitleIsTheTranslationInCapitalsOnBothCopies) {
    struct Case {
        int language;
        const char* title;
    };
    for (Case c : {Case{int(engine::SystemLanguage::English), "UPGRADES"},
                   Case{int(engine::SystemLanguage::Russian), "УЛУЧШЕНИЯ"}}) {
        SCOPED_TRACE(c.title);
        Open(c.language);
        EXPECT_EQ(view->_titlePowerUp->text, c.title);
        EXPECT_EQ(view->_titlePowerUpFront->text, c.title);
    }
}

TEST_F(SlideUpViewTest, ThePanelStartsOutOfViewSlidesUpOverSeveralFramesAndBackDown) {
    Open();
    EXPECT_FLOAT_EQ(Y(), kPlaced.y + kHidden.y);
    EXPECT_FALSE(view->animator->GetBool("Show"));

    view->SlideUp();
    EXPECT_TRUE(view->animator->GetBool("Show"));
    std::vector<float> up = Settle();
    EXPECT_FLOAT_EQ(up.back(), kPlaced.y);
    // A slide, not a jump: it takes about its time, rising all the way.
    const auto between =
        std::count_if(up.begin(), up.end(), [](float y) { return y > kPlaced.y + kHidden.y + 1 && y < kPlaced.y - 1; });
    EXPECT_NEAR(double(between), kSlideSeconds * 60, 3);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));

    view->SlideDown();
    std::vector<float> down = Settle();
    EXPECT_FLOAT_EQ(down.back(), kPlaced.y + kHidden.y);
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));

    view->SlideUp();  // the panel is kept and opens again
    EXPECT_FLOAT_EQ(Settle().back(), kPlaced.y);
}

TEST_F(SlideUpViewTest, ClosingTwiceRunsTheActionAndClicksTwiceAndTheFlagStaysOff) {
    Open();
    int closed = 0;
    view->SetAnalyticsAction([&] { ++closed; });
    view->SlideUp();
    Settle();
    const int clicks = Clicks();
    Tap(*close);
    Tap(*close);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_FALSE(view->animator->GetBool("Show"));
    EXPECT_FLOAT_EQ(Settle().back(), kPlaced.y + kHidden.y);
}

TEST_F(SlideUpViewTest, ClosingBeforeAnyActionIsSetStillClosesAndClicks) {
    Open();
    view->SlideUp();
    view->SlideDown();
    EXPECT_FALSE(view->animator->GetBool("Show"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(SlideUpViewTest, TheBodyContainerIsTheOneSetUp) {
    Open();
    ASSERT_TRUE(view->GetBodyContainer());
    EXPECT_EQ(view->GetBodyContainer()->name(), "Body");
}

TEST_F(SlideUpViewTest, AClosedPanelThatMaySleepPutsItsPartsToSleepAndWakesThemAsItOpens) {
    for (bool sleeps : {false, true}) {
        SCOPED_TRACE(sleeps ? "may sleep" : "stays awake");
        Open();
        view->sleepWhenHidden = sleeps;
        engine::GameObject* hiddenByOwner = engine().CreateObject("Note", &view->transform());
        hiddenByOwner->SetActive(false);
        // The panel's own picture goes to sleep with its parts; a second one its owner switched off stays off.
        engine::Image* picture = view->GetComponent<engine::Image>();
        engine::Image* offByOwner = view->gameObject().AddComponent<engine::Image>();
        offByOwner->setEnabled(false);
        Settle();
        EXPECT_EQ(view->_bodyContainer->activeSelf(), !sleeps) << "at rest out of view";
        EXPECT_EQ(picture->enabled(), !sleeps);
        view->SlideUp();
        EXPECT_TRUE(view->_bodyContainer->activeSelf()) << "awake as soon as it starts to slide up";
        EXPECT_TRUE(close->activeSelf());
        EXPECT_TRUE(picture->enabled());
        EXPECT_FALSE(offByOwner->enabled());
        Settle();
        EXPECT_TRUE(view->_bodyContainer->activeSelf()) << "open";
        view->SlideDown();
        Frame();
        EXPECT_TRUE(view->_bodyContainer->activeSelf()) << "still sliding down";
        Settle();
        EXPECT_EQ(view->_bodyContainer->activeSelf(), !sleeps) << "closed again";
        view->SlideUp();
        EXPECT_FALSE(hiddenByOwner->activeSelf()) << "a part the owner hid stays hidden";
    }
}
