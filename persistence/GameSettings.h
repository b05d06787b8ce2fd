#pragma once
// The player's preferences, kept in "settings.json" in the data directory (not in the save: a preference
// is the device's, not the progress's). The language is the exception: it goes under "LANGUAGE" in the
// save store, which the translation table reads when the game starts.
#include <nlohmann/json.hpp>

#include "platform/engine/Signal.h"

struct Settings {
    float musicVolume = 1.0f;    // 0..1
    float soundVolume = 1.0f;    // 0..1
    bool reducedMotion = false;  // no shake, no sway, no pulsing
    bool batterySaver = false;   // fewer frames a second while nobody touches the screen

    bool operator==(const Settings&) const = default;

    nlohmann::json ToJson() const;
    // Fields that are missing or of the wrong kind keep their defaults; volumes are kept within 0..1.
    static Settings FromJson(const nlohmann::json& object);
};

class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The settings of the run, read from the file on first use.
    static const Settings& Current();
    // Takes the new settings, writes the file and tells the listeners.
    static void Set(const Settings& settings);
    // Called with the new settings after each Set.
    static engine::Signal<const Settings&> Changed;

    static void ResetStatics();
};
