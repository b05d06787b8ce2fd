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

const std::vector<engine::AudioClipPtr>& GameClips() {
    static const std::vector<engine::AudioClipPtr> clips = MakeGameSounds();
    return clips;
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

    const auto& clips = GameClips();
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
