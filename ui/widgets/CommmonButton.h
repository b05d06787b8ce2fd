#pragma once
// The shared look of the shop's buttons: a clickable part, a background for "can be pressed" and one for
// "cannot", an icon, a caption, and the wrapper object that holds the whole button. Hiding and disabling are
// independent: a hidden button keeps its enabled or disabled look for when it is shown again.
//
//   class ShopBuyButton : public CommmonButton {
//       void Start() override { CommmonButton::Start(); ... }   // the base first: it wires the click
//       void OnClickButton() override { ... }
//   };
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CommmonButton : public engine::Component {
public:
    // Scene set-up.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _enabledBG;
    engine::Ref<engine::Image> _disabledBG;
    engine::Ref<engine::Image> icon;  // subclasses may change it (the buy button shows the currency)
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _wrapper;

    // The caption.
    void SetText(const std::string& value);

    // The button takes presses and shows its enabled background; DisableButton the reverse.
    void EnableButton();
    void DisableButton();
    // Activates / deactivates the wrapper; the enabled or disabled look is left as it is.
    void ShowButton();
    void HideButton();

    // Attaches one listener to the button's click that calls OnClickButton. Subclasses call it first.
    void Start() override;
    void OnDestroy() override;

    virtual void OnClickButton() = 0;

private:
    int _clickListener = 0;
};
