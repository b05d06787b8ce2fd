#pragma once
// Focus for the keyed clip library (the browser host raises it; on the phone nothing does): the players
// remember where their clip was, and the auto-pause pauses all audio.
#include "audio/FocusHandle.h"

class AppFocusHandle : public FocusHandle<AppFocusHandle> {
public:
    static constexpr const char* kInitializeLog = nullptr;
};
