#include "scenes/AudioSetup.h"

#include "audio/AppFocusHandle.h"
#include "audio/AudioAutoPause.h"
#include "audio/AudioConfiguration.h"
#include "audio/AudioFocus.h"
#include "audio/AudioManagement.h"
#include "audio/AudioManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "scenes/Scenes.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

namespace {

const std::vector<engine::AudioClipPtr>& SynthesizedClips() {
    static const std::vector<engine::AudioClipPtr> clips = MakeGameSounds();
    return clips;
}

}  // namespace

const std::vector<engine::AudioClipPtr>& GameClips(engine::Engine& engine) {
    // A headless run's output plays nothing and asks a clip only for its length; synthesizing the sounds
    // would be most of its start-up and memory for nothing.
    if (engine.application().headless) {
        static const std::vector<engine::AudioClipPtr> timed = MakeGameSoundTimings();
        return timed;
    }
    return SynthesizedClips();
}

const std::vector<engine::AudioClipPtr>& GameClips() {
    engine::Engine* current = engine::Engine::Current();
    return current ? GameClips(*current) : SynthesizedClips();
}

namespace {

engine::AudioSource* AddSource(engine::Engine& engine, const char* name, bool loop) {
    auto* source = engine.CreateObject(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->setLoop(loop);
    return source;
}

}  // namespace

void BuildAudioObjects(engine::Engine& engine) {
    AddSource(engine, "Sounds", false);
    AddSource(engine, "Music", true)->setVolume(0.6f);  // under the effects, so taps stay clear

    const auto& clips = GameClips(engine);
    auto* manager = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
    manager->eggTap = FindSound(clips, "eggTap");
    manager->rewardEarned = FindSound(clips, "rewardEarned");
    manager->interfaceClick = FindSound(clips, "interfaceClick");
    manager->powerUpButton = FindSound(clips, "powerUpButton");
    manager->buttonLocked = FindSound(clips, "buttonLocked");
    manager->candyCaneCracked = FindSound(clips, "candyCaneCracked");
    manager->diamondsCracked = FindSound(clips, "diamondsCracked");
    manager->eat = FindSound(clips, "eat");
    manager->tropical = FindSound(clips, "tropical");
    manager->jingleBellsInstrumental = FindSound(clips, "jingleBellsInstrumental");
    manager->isMusic = true;
}

void InstallAudioLibrary(engine::Engine& engine) {
    AudioConfiguration::SetResources(AssetsDir(engine),
                                     [](const std::string& name) { return FindSound(GameClips(), name); });
    AudioManagement::Init();
    engine.CreateObject("AudioAutoPause")->AddComponent<AudioAutoPause>();
    AudioFocus::InitializeAfterFirstScene(engine);
    AppFocusHandle::InitializeAfterFirstScene(engine);
}

}  // namespace scenes
