#pragma once
// One kind of egg in the catalogue: its models, price, health, feed and crack colour. The entry itself never
// changes at run time; the egg's health, its dragon's feed and whether it was bought live in the store under
// keys named after the kind, so they are saved with everything else.
#include <string>

#include "core/EggType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

class DragonEgg {
public:
    // Filled from the catalogue asset by the scene set-up.
    EGG_TYPE _eggType = EGG_TYPE::GOLD;
    engine::TemplatePtr _eggPrefab;
    engine::TemplatePtr _dragonPrefab;
    bool _isBought = false;  // carried by the asset only; the bought state that counts is in the store
    int _cost = 0;
    COST_TYPE _costType = COST_TYPE::GOLD;
    int _maxHealth = 0;
    int _maxFeed = 0;
    engine::Color _particleColor;

    EGG_TYPE GetEggType() const { return _eggType; }
    const engine::TemplatePtr& GetEggPrefab() const { return _eggPrefab; }
    const engine::TemplatePtr& GetDragonPrefab() const { return _dragonPrefab; }
    int GetMaxHealth() const { return _maxHealth; }
    int GetMaxFeed() const { return _maxFeed; }
    int GetCost() const { return _cost; }
    COST_TYPE GetCostType() const { return _costType; }
    engine::Color GetParticleColor() const { return _particleColor; }
    int GetInitFeed() const { return _initFeed; }

    bool GetIsBought() const;
    void SetIsBought(bool isBought);
    // The stored health, or the maximum while the egg was never hit.
    int GetCurrentHealth() const;
    void SetCurrentHealth(int currentHealth);
    // The stored feed, or the feed a newly hatched dragon starts with.
    int GetCurrentFeed() const;
    void SetCurrentFeed(int currentFeed);

    // A stored health outside 0..maximum or a negative feed, which no play gives, becomes the value of an egg
    // never touched (logged; the store keeps the replacement). Run when the saved state is loaded.
    void CheckSavedState();

    // Stores the new health (never below 0); broadcasts DragonEggCracked when it reaches 0, then
    // DragonEggTakeDamage in every case.
    void TakeDamage(int damage);
    // Feeds the dragon up to its maximum and broadcasts DragonFeed. Only a feeding that stays below the
    // maximum counts towards the fed total.
    void Feed(int feed);

private:
    void AddFeedAmount(int feed);
    std::string Key(const char* prefix) const;

    int _initFeed = 200;
};
