#include "scenes/sounds/GameSounds.h"

#include <array>
#include <future>
#include <iterator>
#include <tuple>

#include "scenes/sounds/SoundRecipes.h"

namespace scenes {

namespace {

using Recipe = engine::AudioClipPtr (*)();

template <class Studio>
std::array<Recipe, 10> Recipes() {
    using namespace sounds;
    return {EggTap<Studio>,       RewardEarned<Studio>,           InterfaceClick<Studio>,  PowerUpButton<Studio>,
            ButtonLocked<Studio>, CandyCaneCracked<Studio>,       DiamondsCracked<Studio>, Eat<Studio>,
            Tropical<Studio>,     JingleBellsInstrumental<Studio>};
}

}  // namespace

std::vector<engine::AudioClipPtr> MakeGameSounds() {
    // Each recipe is independent and deterministic, and together they are most of the time before the first
    // frame, so they render side by side; the two loops are the longest and start first.
    const auto recipes = Recipes<synth::Renderer>();
    constexpr size_t kCount = std::tuple_size_v<decltype(recipes)>;
    std::vector<std::future<engine::AudioClipPtr>> pending(kCount);
    for (size_t i = kCount; i-- > 0;) pending[i] = std::async(std::launch::async, recipes[i]);
    std::vector<engine::AudioClipPtr> clips;
    clips.reserve(kCount);
    for (auto& p : pending) clips.push_back(p.get());
    return clips;
}

std::vector<engine::AudioClipPtr> MakeGameSoundTimings() {
    std::vector<engine::AudioClipPtr> clips;
    for (Recipe recipe : Recipes<synth::Timer>()) clips.push_back(recipe());
    return clips;
}

engine::AudioClipPtr FindSound(const std::vector<engine::AudioClipPtr>& sounds, std::string_view name) {
    for (const auto& clip : sounds) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

}  // namespace scenes
