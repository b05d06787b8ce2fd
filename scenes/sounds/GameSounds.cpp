#include "scenes/sounds/GameSounds.h"

#include "scenes/sounds/SoundRecipes.h"

namespace scenes {

std::vector<engine::AudioClipPtr> MakeGameSounds() {
    using namespace sounds;
    return {MakeEggTap(),       MakeRewardEarned(),           MakeInterfaceClick(),  MakePowerUpButton(),
            MakeButtonLocked(), MakeCandyCaneCracked(),       MakeDiamondsCracked(), MakeEat(),
            MakeTropical(),     MakeJingleBellsInstrumental()};
}

engine::AudioClipPtr FindSound(const std::vector<engine::AudioClipPtr>& sounds, std::string_view name) {
    for (const auto& clip : sounds) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

}  // namespace scenes
