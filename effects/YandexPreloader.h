#pragma once
// The start-up scene's only component: it hands over to the game's first scene (build index 1) when it
// starts, so the browser platform's loader screen is the start-up scene and not the game's.
#include "platform/engine/Component.h"

class YandexPreloader : public engine::Component {
public:
    static constexpr int kFirstGameScene = 1;

    void Start() override;
};
