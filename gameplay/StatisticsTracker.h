#pragma once
// Counts the player's lifetime figures from what the game already announces (taps on the egg, the dragon
// and the pickups, cracks, coin and diamond counts, the food the dragon ate) and writes them, with the
// latest clock seen, at each save. It sits on the context's object, so it hears both scenes and lives for
// the whole run.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

class DiamondsCollector;

class StatisticsTracker : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTap();
    void OnDragonTapped(int fed);
    void OnCracked();
    void OnCoins();
    void OnCoinsLoaded();
    void OnSceneChanged(const std::string& scene);
    void OnDiamonds();
    void OnSave();

    // Counts seen last; a rise is earned, a fall is spent. Unknown from a load of the main scene until the
    // economy says it has loaded, so that the loaded save is not counted as earned.
    std::optional<int64_t> _coins;
    std::optional<int64_t> _diamonds;
    const DiamondsCollector* _diamondsFrom = nullptr;
    engine::Connection _eggTapped, _dragonTapped, _pickupTapped, _sceneChanged;
};
