#pragma once
// The three popup bodies: each fills its labels from the translation table when it starts.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

// The coins collector has been unlocked.
class Popup_BodyCCUnlocked : public engine::Component {
public:
    engine::Ref<engine::Text> _messageUnlocked;
    engine::Ref<engine::Text> _textUnlocked;
    void Start() override;
};

// The daily diamond has been credited.
class Popup_BodyDiamondsDaily : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    void Start() override;
};

// The one-time Christmas bonus.
class Popup_BodyChristmas : public engine::Component {
public:
    engine::Ref<engine::Text> _textCongrat;
    engine::Ref<engine::Text> _textBonus1;
    engine::Ref<engine::Text> _textBonus2;
    engine::Ref<engine::Text> _textDescrPart1;
    engine::Ref<engine::Text> _textDescrPart2;
    void Start() override;
};
