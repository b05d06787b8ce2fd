#pragma once
// Pauses all audio while the application is out of focus, and resumes it when focus comes back.
// One per run; it survives scene loads.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

class AudioAutoPause : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Focus();
    void UnFocus();

    static void ResetStatics() { _instance.reset(); }

private:
    static engine::Ref<AudioAutoPause> _instance;
    bool _isFocused = true;
    engine::Connection _focus;
    engine::Connection _unfocus;
};
