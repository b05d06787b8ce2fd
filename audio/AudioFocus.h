#pragma once
// Focus for the game's sound switch: AudioManager mutes and unmutes everything on these signals.
#include "audio/FocusHandle.h"

class AudioFocus : public FocusHandle<AudioFocus> {
public:
    static constexpr const char* kInitializeLog = "### AudioFocus Initialize()";
};
