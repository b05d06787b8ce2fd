#pragma once
// Puts the egg in play into the main scene under "DragonEggWrapper": the egg model with the health bar while
// the egg has health, the hatched dragon with the feed bar once it has cracked. It hatches the dragon when the
// egg cracks and rebuilds the placement when the camera heads back from the shop.
#include <memory>

#include "core/EggType.h"
#include "gameplay/DragonEggSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class ParticleSystem;
}
class FeedBar;

class DragonEggSpawner : public engine::Component {
public:
    static constexpr const char* _DRAGON_EGG_WRAPPER = "DragonEggWrapper";

    // Scene set-up.
    std::shared_ptr<DragonEggSetup> _dragonEggSetup;
    engine::Ref<FeedBar> _feedBar;
    engine::Ref<engine::ParticleSystem> _explosionParticle;

    // The egg in play and its kind; they keep their values across scene loads until the next spawner starts.
    static const DragonEggSetup::Entry& CurrentDragonEgg() { return _currentDragonEgg; }
    static EGG_TYPE SelectedEggType() { return _selectedEggType; }

    void SpawnEggInGameView();
    void SpawnDragonInGameView();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void ResetStatics();

private:
    void FindParentWrapper();
    void Initialize();
    EGG_TYPE SelectedKindInCatalogue();
    void RotateGoldEgg();
    void InitializeHealthBar();
    void InitializeFeedBar();
    void OnDragonEggCracked();
    void OnEggShopClosed();
    engine::GameObject* SpawnUnderWrapper(const engine::TemplatePtr& prefab, const char* name);

    static inline engine::Ref<engine::GameObject> _parentWrapper;
    static inline DragonEggSetup::Entry _currentDragonEgg;
    static inline EGG_TYPE _selectedEggType = EGG_TYPE::GOLD;

    engine::Ref<engine::GameObject> _dragonEggSpawned;
    engine::Ref<engine::GameObject> _dragonSpawned;
};
