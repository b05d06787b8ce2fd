#pragma once
// Puts the player's settings into effect: the music and sound volumes on the two sources the audio
// manager plays through, and the battery saver's idle frame rate. It sits on the context's object and
// looks each frame, since the sources are the current scene's and come and go with it.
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
