#include "gameplay/DragonEggSetup.h"

#include <string>

#include "platform/engine/Log.h"

DragonEggSetup::Entry DragonEggSetup::GetDragonEgg(EGG_TYPE eggType) const {
    std::vector<Entry> matching = GetAllDragonEggsByEggType(eggType);
    if (matching.empty()) {
        engine::Debug::LogError(std::string("DragonEggsSetup has not eggs by EGG_TYPE: ") + EggTypeName(eggType));
        return nullptr;
    }
    return matching.front();
}

std::vector<DragonEggSetup::Entry> DragonEggSetup::GetAllDragonEggsByEggType(EGG_TYPE eggType) const {
    std::vector<Entry> out;
    for (const Entry& egg : _dragonEggs)
        if (egg && egg->GetEggType() == eggType) out.push_back(egg);
    return out;
}
