#pragma once
// A fixed caption from the translation table: puts the text of its key on its label when it starts, in
// capitals when asked. For labels that no screen component fills (titles, hints, button captions).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

class LocalizedText : public engine::Component {
public:
    // Scene set-up.
    std::string key;
    bool upperCase = false;
    engine::Ref<engine::Text> label;  // the label on the same object when not set

    void Start() override;
};
