/*
 * Keeps one copy of the settings for the run, loaded from the side file when first asked for. Both
 * a loaded file and a new value given to Set pass through Settings::FromJson, so the held copy has
 * volumes within 0..1 whatever came in. Set replaces that copy, hands it on to be written and then
 * signals the listeners, who already see the new values in Current.
 */
#include "persistence/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "persistence/SideFile.h"
#include "platform/engine/StaticReset.h"

namespace {

std::optional<Settings> g_current;

float Volume(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    float value = it->get<float>();
    // NaN is tested first because clamp's comparisons would let it through; 1.7 becomes 1 and -0.2
    // becomes 0.
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, 1.0f);
}

bool Flag(const nlohmann::json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

engine::Signal<const Settings&> GameSettings::Changed;
static const engine::StaticReset kReset{"GameSettings", &GameSettings::ResetStatics};

nlohmann::json Settings::ToJson() const {
    return {{"musicVolume", musicVolume},
            {"soundVolume", soundVolume},
            {"reducedMotion", reducedMotion},
            {"batterySaver", batterySaver}};
}

Settings Settings::FromJson(const nlohmann::json& object) {
    Settings defaults;
    if (!object.is_object()) return defaults;
    Settings s;
    s.musicVolume = Volume(object, "musicVolume", defaults.musicVolume);
    s.soundVolume = Volume(object, "soundVolume", defaults.soundVolume);
    s.reducedMotion = Flag(object, "reducedMotion", defaults.reducedMotion);
    s.batterySaver = Flag(object, "batterySaver", defaults.batterySaver);
    return s;
}

const Settings& GameSettings::Current() {
    if (!g_current) {
        std::optional<nlohmann::json> file = sidefile::Read(sidefile::PathOf(kFileName));
        g_current = file ? Settings::FromJson(*file) : Settings{};
    }
    return *g_current;
}

void GameSettings::Set(const Settings& settings) {
    // The trip through JSON puts values from code through the same checks as a load: a volume of
    // 1.7 is held and written as 1.
    g_current = Settings::FromJson(settings.ToJson());
    sidefile::Write(sidefile::PathOf(kFileName), g_current->ToJson());
    Changed.Emit(*g_current);
}

void GameSettings::ResetStatics() {
    g_current.reset();
    Changed = {};
}
