#pragma once
// Puts the player's settings into effect: the music and sound volumes on the mixer groups the audio
// manager's two sources play through (the sources keep their own volumes, the scene's balance of music
// under effects), and the battery saver's idle frame rate. It sits on the context's object and looks each
// frame, since the mixer is the current scene's and comes and goes with it.
#include "persistence/GameSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

class SettingsApplier : public engine::Component {
public:
    // The battery saver's rate once nobody has touched the game for a while.
    static constexpr int kBatterySaverFrameRate = 30;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(const Settings& settings);

    engine::Connection _changed;
};
