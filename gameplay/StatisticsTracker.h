#pragma once
// Counts the player's lifetime figures from the messages the game already sends (taps on the egg, cracks,
// coin and diamond counts, feeding) and writes them, with the latest clock seen, at each save. It sits on
// the context's object, so it hears both scenes and lives for the whole run.
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"

class DiamondsCollector;

class StatisticsTracker : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTap();
    void OnCracked();
    void OnCoins();
    void OnCoinsLoaded();
    void OnDiamonds();
    void OnFeed();
    void OnSave();

    // Counts seen last; a rise is earned, a fall is spent. Unknown until the first count after a load,
    // so that the loaded save is not counted as earned.
    std::optional<int64_t> _coins;
    std::optional<int64_t> _diamonds;
    const DiamondsCollector* _diamondsFrom = nullptr;
    std::optional<int64_t> _feed;
};
