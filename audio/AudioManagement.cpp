/*
 * Serves clips by key from a cache in front of the database. Init creates the object, and Awake
 * fetches the configuration, indexes its database and fills the cache, in that order. GetClip
 * looks in the cache first and falls back to the database, while LoadClip adds clips read from
 * disk, so a loaded clip takes precedence over a database entry with the same key.
 */
#include "audio/AudioManagement.h"

#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/audio/Wav.h"

engine::Ref<AudioManagement> AudioManagement::Instance;
static const engine::StaticReset kReset{"AudioManagement", &AudioManagement::ResetStatics};

namespace {

// Narrowing to float first gives the shortest text that reads back as that float, so 0.1 prints as
// 0.1.
std::string Seconds(double s) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, float(s));
    return std::string(buf, r.ptr);
}

}  // namespace

void AudioManagement::Init() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::GameObject* obj = e->CreateObject("Audio Management");
    Instance = obj->AddComponent<AudioManagement>();
    e->DontDestroyOnLoad(obj);
}

void AudioManagement::Awake() {
    _configuration = AudioConfiguration::GetInstance();
    // Throws when the configuration has no database, which ends Awake before anything is cached.
    _database = _configuration->GetDatabase();
    _database->Initialize();
    PreloadAudio();
}

void AudioManagement::PreloadAudio() {
    if (!_database) return;
    for (const AudioData& item : _database->Items())
        if (item.Preload) _cechAudio[item.Key] = item.Clip;
}

engine::Routine AudioManagement::GetClip(std::string key, std::function<void(engine::AudioClipPtr)> result) {
    auto cached = _cechAudio.find(key);
    // A preloaded entry whose clip was not resolved is cached as null, and that null goes to the
    // callback; callers have to check for it.
    engine::AudioClipPtr clip = cached != _cechAudio.end() ? cached->second : _database->GetData(key).Clip;
    if (result) result(clip);
    co_return;
}

engine::Routine AudioManagement::LoadClip(std::string path, std::string key,
                                          std::function<void(engine::AudioClipPtr)> result) {
    const double started = engine().time().realtimeSinceStartup;
    const std::string scheme = "file://";
    if (path.rfind(scheme, 0) == 0) path.erase(0, scheme.size());
    auto loaded = engine::ReadWav(path, nullptr);
    if (!loaded) co_return;
    auto clip = std::make_shared<const engine::AudioClip>(std::move(*loaded));
    _cechAudio[key] = clip;
    if (result) result(clip);
    engine::Debug::Log("Audio clip loaded: " + key +
                       " time: " + Seconds(engine().time().realtimeSinceStartup - started));
}
