#pragma once
// A fixed caption in the player's language: the label on the same object shows the translation of `key`
// from the moment the component starts (the translation table is built before any screen starts).
#include <string>

#include "platform/engine/Component.h"

class LocalizedText : public engine::Component {
public:
    std::string key;  // scene set-up

    void Start() override;
};
