// The common button: its enabled and disabled looks, hiding apart from disabling, and the click that reaches
// the subclass only while the button is enabled.
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/CommmonButton.h"

using namespace widgets_test;

namespace {

// Counts the calls of the click hook, so a test can tell a press that reached the subclass from
// one that was stopped.
class CountingButton : public CommmonButton {
public:
    void OnClickButton() override { ++clicks; }
    int clicks = 0;
};

// Builds one button with its two backgrounds, caption and wrapper. The pointers are borrowed from
// the loaded scene, so they hold only until it is unloaded or the engine goes in TearDown.
class CommmonButtonTest : public WidgetScene {
protected:
    // The base set-up comes first because it creates the engine that Load uses.
    void SetUp() override {
        WidgetScene::SetUp();
        Load([this](engine::Engine& e, engine::Transform& canvas) {
            wrapper = e.CreateObject("Wrapper", &canvas);
            engine::GameObject* face = AddPanel(e, wrapper->transform(), "Face", {300, 120});
            engine::GameObject* on = AddPanel(e, face->transform(), "EnabledBG", {300, 120});
            engine::GameObject* off = AddPanel(e, face->transform(), "DisabledBG", {300, 120});
            // The references are filled in while the scene is being built, before the component
            // wakes and could read them.
            button = face->AddComponent<CountingButton>();
            button->_button = face->AddComponent<engine::Button>();
            button->_enabledBG = on->GetComponent<engine::Image>();
            button->_disabledBG = off->GetComponent<engine::Image>();
            engine::GameObject* caption = e.CreateObject("Caption", &face->transform());
            button->_text = caption->AddComponent<engine::Text>();
            button->_wrapper = wrapper;
        });
        // One frame lets the components start before a test touches the button.
        Frame();
    }
    // Reads the component's own flag, which is separate from whether the wrapper is active.
    bool Pressable() const { return button->_button->enabled(); }
    // Both backgrounds are checked, so showing both or neither counts as no valid look.
    bool EnabledLook() const { return button->_enabledBG->enabled() && !button->_disabledBG->enabled(); }
    bool DisabledLook() const { return !button->_enabledBG->enabled() && button->_disabledBG->enabled(); }

    engine::GameObject* wrapper = nullptr;
    CountingButton* button = nullptr;
};

}  // namespace

TEST_F(CommmonButtonTest, EnableAndDisableSwitchTheButtonAndSwapTheBackgrounds) {
    button->DisableButton();
    EXPECT_FALSE(Pressable());
    EXPECT_TRUE(DisabledLook());
    button->EnableButton();
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(EnabledLook());
}

// Hiding is checked on the wrapper and the look on the button, which shows that the two states are
// kept apart.
TEST_F(CommmonButtonTest, HidingKeepsTheLookItHadForWhenItIsShownAgain) {
    struct Case {
        const char* name;
        bool disable;
    };
    for (Case c : {Case{"disabled before hiding", true}, Case{"enabled before hiding", false}}) {
        SCOPED_TRACE(c.name);
        if (c.disable)
            button->DisableButton();
        else
            button->EnableButton();
        button->HideButton();
        EXPECT_FALSE(wrapper->activeSelf());
        button->ShowButton();
        EXPECT_TRUE(wrapper->activeInHierarchy());
        EXPECT_EQ(Pressable(), !c.disable);
        EXPECT_EQ(c.disable ? DisabledLook() : EnabledLook(), true);
    }
}

// The counter runs 1, 1, 2: a tap on the disabled button adds nothing, and the button enabled just
// before hiding still takes a tap once shown.
TEST_F(CommmonButtonTest, APressReachesTheSubclassOnlyWhileTheButtonIsEnabledAndShown) {
    engine::GameObject& face = button->gameObject();
    Tap(face);
    EXPECT_EQ(button->clicks, 1);
    button->DisableButton();
    Tap(face);
    EXPECT_EQ(button->clicks, 1);
    button->EnableButton();
    button->HideButton();
    Frame();
    // While hidden, the button is tested by what a raycast finds, since the counter alone would
    // not show that the object no longer catches presses.
    EXPECT_FALSE(engine::EventSystem::RaycastTopmost(engine(), {270, 480}));
    button->ShowButton();
    Tap(face);
    EXPECT_EQ(button->clicks, 2);
}

// The caption is not ASCII, so its bytes have to arrive unchanged.
TEST_F(CommmonButtonTest, TheCaptionIsWhatItWasGiven) {
    button->SetText("Купить");
    EXPECT_EQ(button->_text->text, "Купить");
}
