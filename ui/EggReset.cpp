#include "ui/EggReset.h"

#include "collectors/CoinsCollector.h"
#include "gameplay/DragonEggSetup.h"

void ResetEggs(const DragonEggSetup& setup) {
    for (const DragonEggSetup::Entry& egg : setup._dragonEggs) {
        if (!egg) continue;
        egg->SetCurrentHealth(egg->_maxHealth);
        egg->SetIsBought(false);
        if (egg->_eggType == EGG_TYPE::GOLD) egg->SetIsBought(true);
        // Once per egg, as the panel always did: with an empty catalogue the collector keeps its state.
        if (CoinsCollector::Instance) CoinsCollector::Instance->SetIsEnabled(false);
    }
}
