/*
 * Prepares the game's sound clips and builds the objects that play them. Clips are synthesized
 * once on a background thread, and the first caller that needs them waits for the result; a
 * headless engine gets a separate timing-only set instead. BuildAudioObjects routes a sound source
 * and a music source through one mixer and fills the AudioManager with clips, while
 * InstallAudioLibrary gives the audio library a way to find the same clips by name.
 */
#include "scenes/AudioSetup.h"

#include <future>
#include <mutex>

#include "audio/AppFocusHandle.h"
#include "audio/AudioAutoPause.h"
#include "audio/AudioConfiguration.h"
#include "audio/AudioFocus.h"
#include "audio/AudioManagement.h"
#include "audio/AudioManager.h"
#include "audio/AudioMixerVolume.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "scenes/Scenes.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

namespace {

// Holds an empty future until StartSynthesizingGameSounds assigns it; calling get() before that is
// undefined.
std::shared_future<std::vector<engine::AudioClipPtr>>& Synthesis() {
    static std::shared_future<std::vector<engine::AudioClipPtr>> synthesis;
    return synthesis;
}

const std::vector<engine::AudioClipPtr>& SynthesizedClips() {
    // The static initializer runs once, and other threads arriving meanwhile wait for it. If
    // synthesis threw, get() rethrows here, the static stays uninitialized, and a later call meets
    // the same exception.
    static const std::vector<engine::AudioClipPtr> clips = [] {
        // Does nothing if synthesis was started earlier; otherwise it starts here, so an early
        // start saves waiting but is not required.
        StartSynthesizingGameSounds();
        return Synthesis().get();
    }();
    return clips;
}

}  // namespace

void StartSynthesizingGameSounds() {
    static std::once_flag started;
    // Later calls return at once, and call_once makes the assigned future visible to them. The
    // async policy forces a separate thread rather than running the work lazily inside get(). The
    // stored future also means program exit waits for unfinished synthesis.
    std::call_once(started, [] { Synthesis() = std::async(std::launch::async, &MakeGameSounds).share(); });
}

const std::vector<engine::AudioClipPtr>& GameClips(engine::Engine& engine) {
    // A headless run's output plays nothing and asks a clip only for its length; synthesizing the sounds
    // would be most of its start-up and memory for nothing.
    if (engine.application().headless) {
        // Kept apart from the synthesized clips, so engines of both kinds in one process each get
        // their own set. Either reference stays valid until the program exits.
        static const std::vector<engine::AudioClipPtr> timed = MakeGameSoundTimings();
        return timed;
    }
    return SynthesizedClips();
}

const std::vector<engine::AudioClipPtr>& GameClips() {
    engine::Engine* current = engine::Engine::Current();
    // With no current engine there is no headless flag to read, so the full clips are used, which
    // may block.
    return current ? GameClips(*current) : SynthesizedClips();
}

namespace {

// The mixer's groups and the parameters (in dB) the player's volume settings drive.
constexpr const char* kMusicGroup = "Music";
constexpr const char* kSoundsGroup = "Sounds";
constexpr const char* kMusicVolumeParameter = "MusicVolume";
constexpr const char* kSoundVolumeParameter = "SoundVolume";

// The group name must be one added to the same mixer, as BuildAudioObjects does before calling
// this. The engine's object owns the returned source.
engine::AudioSource* AddSource(engine::Engine& engine, const char* name, bool loop,
                               const std::shared_ptr<engine::AudioMixer>& mixer, const char* group) {
    auto* source = engine.CreateObject(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->setLoop(loop);
    source->outputAudioMixer = mixer;
    source->outputAudioMixerGroup = group;
    return source;
}

AudioMixerVolume* AddVolumeControl(engine::GameObject& obj, const std::shared_ptr<engine::AudioMixer>& mixer,
                                   const char* parameter) {
    auto* control = obj.AddComponent<AudioMixerVolume>();
    control->_audioMixer = mixer;
    control->_volumeParametr = parameter;
    return control;
}

}  // namespace

void BuildAudioObjects(engine::Engine& engine) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    // Zero decibels is unity gain, so both groups start unattenuated until a volume control
    // changes their parameter.
    mixer->ExposeParameter(kMusicVolumeParameter, 0.0f);
    mixer->ExposeParameter(kSoundVolumeParameter, 0.0f);
    mixer->AddGroup(kMusicGroup, kMusicVolumeParameter);
    mixer->AddGroup(kSoundsGroup, kSoundVolumeParameter);
    AddSource(engine, "Sounds", false, mixer, kSoundsGroup);
    // Under the effects, so taps stay clear; the player's music volume scales this through the group.
    AddSource(engine, "Music", true, mixer, kMusicGroup)->setVolume(0.6f);

    // Outside a headless run this blocks until synthesis has finished.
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
    // Both controls sit on the manager's object and are told apart only by the parameter each
    // drives.
    manager->musicVolume = AddVolumeControl(manager->gameObject(), mixer, kMusicVolumeParameter);
    manager->soundVolume = AddVolumeControl(manager->gameObject(), mixer, kSoundVolumeParameter);
}

void InstallAudioLibrary(engine::Engine& engine) {
    // The lookup captures no engine: each call asks GameClips() again, so the engine current at
    // that moment decides between timed and synthesized clips.
    AudioConfiguration::SetResources(AssetsDir(engine),
                                     [](const std::string& name) { return FindSound(GameClips(), name); });
    AudioManagement::Init();
    engine.CreateObject("AudioAutoPause")->AddComponent<AudioAutoPause>();
    AudioFocus::InitializeAfterFirstScene(engine);
    AppFocusHandle::InitializeAfterFirstScene(engine);
}

}  // namespace scenes
