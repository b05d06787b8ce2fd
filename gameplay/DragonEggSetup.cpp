#include "gameplay/DragonEggSetup.h"

#include <string>

#include "platform/engine/Log.h"

DragonEggSetup::Entry DragonEggSetup::GetDragonEgg(EGG_TYPE eggType) const {
    std::vector<Entry> matching = GetAllDragonEggsByEggType(eggType);
    if (matching.empty()) {
        // A number with no name (a hand-edited save) is given as the number, so the line still says which.
        const std::string name = *EggTypeName(eggType) ? EggTypeName(eggType) : std::to_string(int(eggType));
        engine::Debug::LogError("DragonEggsSetup has not eggs by EGG_TYPE: " + name);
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
