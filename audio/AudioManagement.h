#pragma once
// The keyed clip library's manager: one per run, made before the first scene and kept across scene loads.
// It keeps a cache of clips by key, filled from the database's preloaded entries and by LoadClip.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/AudioConfiguration.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class AudioManagement : public engine::Component {
public:
    static engine::Ref<AudioManagement> Instance;

    // Makes the "Audio Management" object on the current engine; it survives scene loads.
    static void Init();

    void Awake() override;

    void PreloadAudio();
    // Finishes at once: the cached clip, or the database's (a key the database lacks throws).
    engine::Routine GetClip(std::string key, std::function<void(engine::AudioClipPtr)> result);
    // Reads a WAV file (a path, or a file:// address) into the cache under the key. A failed load
    // reports nothing and does not call `result`.
    engine::Routine LoadClip(std::string path, std::string key, std::function<void(engine::AudioClipPtr)> result);

    const std::map<std::string, engine::AudioClipPtr>& cache() const { return _cechAudio; }

    static void ResetStatics() { Instance.reset(); }

private:
    std::map<std::string, engine::AudioClipPtr> _cechAudio;
    std::shared_ptr<AudioConfiguration> _configuration;
    std::shared_ptr<AudioDatabase> _database;
};
