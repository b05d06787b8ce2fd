#pragma once
// A popup's frame: a title, a close button and a "got it" button, and a container that receives the body
// (the kind-specific texts). It grows in when shown and shrinks away when either button closes it; it
// closes once, so a second press during the shrink does nothing.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Popup : public engine::Component {
public:
    // Scene set-up.
    engine::Ref<engine::Button> _buttonGotIt;
    engine::Ref<engine::Button> _buttonClose;
    engine::Ref<engine::GameObject> _bodyContainer;
    float animationSpeed = 1;  // seconds the grow and the shrink take
    engine::Ref<engine::Text> _titlePopup;
    engine::Ref<engine::Text> _titlePopupFront;  // a copy drawn over the title
    engine::Ref<engine::Text> _buttonGotItText;
    engine::Vec3 initScale{0, 0, 0};
    engine::Vec3 normalScale{1, 1, 1};
    std::string titleKey = "titlePopup";  // a popup that is no congratulation says so in its own title

    void Start() override;

    void ShowPopup();
    void InsertBody(const engine::TemplatePtr& body);
    void ClosePopup();
    bool IsClosing() const { return _closing; }

private:
    tween::Tween _grow;
    bool _closing = false;
};
