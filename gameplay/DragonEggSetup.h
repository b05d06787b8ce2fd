#pragma once
// The egg catalogue: every kind of egg the game has, in the order hunger is applied and lookups match.
#include <memory>
#include <vector>

#include "gameplay/DragonEgg.h"

class DragonEggSetup {
public:
    // Entries are shared, so the egg in play stays valid while a later scene load builds a new catalogue.
    using Entry = std::shared_ptr<DragonEgg>;

    std::vector<Entry> _dragonEggs;

    // The first entry of that kind; logs an error and gives none when the catalogue has no such egg.
    Entry GetDragonEgg(EGG_TYPE eggType) const;
    const std::vector<Entry>& GetAllDragonEggs() const { return _dragonEggs; }

private:
    std::vector<Entry> GetAllDragonEggsByEggType(EGG_TYPE eggType) const;
};
