#pragma once
// A panel that slides in from the bottom of the screen. The panel only flips the animation parameter
// "Show" (true: up and visible, false: down and out of view); its animator does the sliding. The owner fills
// the body container, sets the analytics action right after making the panel and calls SlideUp to open it;
// the close button slides it down again. The panel is never destroyed by closing and can be opened again.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/widgets/PanelSleep.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

class SlideUpView : public engine::Component {
public:
    static constexpr const char* kShowParameter = "Show";

    // Scene set-up.
    engine::Ref<engine::GameObject> _bodyContainer;
    engine::Ref<engine::Animator> animator;  // has the bool parameter "Show"
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> _titlePowerUp;
    engine::Ref<engine::Text> _titlePowerUpFront;  // a second copy drawn over the first
    // Once the panel has come to rest out of view, it sleeps (see PanelSleep) until it slides up again.
    // For panels whose parts need hear nothing while closed (they are brought up to date as they open).
    bool sleepWhenHidden = false;
    // Set by the owner at run time; run each time the panel closes.
    std::function<void()> _analyticsAction;

    void SlideUp();
    // "Show" off, then the analytics action, then the interface click. Closing a closed panel does all of it
    // again; closing before any action was set just skips the action.
    void SlideDown();
    void SetAnalyticsAction(std::function<void()> action) { _analyticsAction = std::move(action); }
    engine::GameObject* GetBodyContainer() const { return _bodyContainer.get(); }

    // Wires the close button and puts the upper-cased "titlePowerUp" on both titles.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int _closeListener = 0;
    PanelSleep _sleep;
};
