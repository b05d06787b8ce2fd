#include "scenes/sounds/GameSounds.h"

#include <future>
#include <iterator>

#include "scenes/sounds/SoundRecipes.h"

namespace scenes {

std::vector<engine::AudioClipPtr> MakeGameSounds() {
    using namespace sounds;
    // Each recipe is independent and deterministic, and together they are most of the time before the first
    // frame, so they render side by side; the two loops are the longest and start first.
    using Recipe = engine::AudioClipPtr (*)();
    const Recipe recipes[] = {MakeEggTap,       MakeRewardEarned,           MakeInterfaceClick,  MakePowerUpButton,
                              MakeButtonLocked, MakeCandyCaneCracked,       MakeDiamondsCracked, MakeEat,
                              MakeTropical,     MakeJingleBellsInstrumental};
    constexpr size_t kCount = std::size(recipes);
    std::vector<std::future<engine::AudioClipPtr>> pending(kCount);
    for (size_t i = kCount; i-- > 0;) pending[i] = std::async(std::launch::async, recipes[i]);
    std::vector<engine::AudioClipPtr> clips;
    clips.reserve(kCount);
    for (auto& p : pending) clips.push_back(p.get());
    return clips;
}

engine::AudioClipPtr FindSound(const std::vector<engine::AudioClipPtr>& sounds, std::string_view name) {
    for (const auto& clip : sounds) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

}  // namespace scenes
