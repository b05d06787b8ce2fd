/*
 * Turns the egg catalogue file into the DragonEggSetup that a scene's components use. The parsed
 * file is kept for the whole process, while the setup, its eggs and their templates are made anew
 * on each call. Each entry passes through a lookup of its type name, which drops names it does not
 * know, and then MakeEntry joins its numbers to the templates. A read error is kept with the
 * entries and logged on each call.
 */
#include "scenes/EggSetup.h"

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "scenes/Scenes.h"
#include "scenes/art/EggCatalogue.h"

namespace scenes {
namespace {

struct LoadedCatalogue {
    std::vector<art::EggCatalogueEntry> entries;
    std::string error;
};

const LoadedCatalogue& Catalogue() {
    // Initialised on the first call only, so the path is fixed then: a later engine with another
    // assets directory still gets these entries.
    static const LoadedCatalogue loaded = [] {
        LoadedCatalogue c;
        c.entries = art::LoadEggCatalogue(EggCataloguePath(), &c.error);
        return c;
    }();
    return loaded;
}

std::optional<EGG_TYPE> EggTypeOf(const std::string& name) {
    // Relies on the enum values from GOLD to CHRISTMAS being consecutive; a type placed outside
    // that range is not found.
    for (int n = int(EGG_TYPE::GOLD); n <= int(EGG_TYPE::CHRISTMAS); ++n)
        if (name == EggTypeName(EGG_TYPE(n))) return EGG_TYPE(n);
    return std::nullopt;
}

DragonEggSetup::Entry MakeEntry(const art::EggCatalogueEntry& e, EGG_TYPE type, const templates::TapFeedback& feedback,
                                const std::vector<engine::TemplatePtr>& food) {
    auto egg = std::make_shared<DragonEgg>();
    egg->_eggType = type;
    egg->_eggPrefab = templates::MakeEggTemplate(e, feedback);
    egg->_dragonPrefab = templates::MakeDragonTemplate(e, food);
    egg->_cost = e.cost;
    // Only the exact text "DIAMONDS" gives diamonds; every other value, an empty one included,
    // means gold.
    egg->_costType = e.costType == "DIAMONDS" ? COST_TYPE::DIAMONDS : COST_TYPE::GOLD;
    egg->_maxHealth = e.maxHealth;
    egg->_maxFeed = e.maxFeed;
    egg->_particleColor = e.particleColor;
    return egg;
}

}  // namespace

std::string EggCataloguePath() {
    engine::Engine* current = engine::Engine::Current();
    return (current ? AssetsDir(*current) : std::string(DRAGONEGG_ASSETS_DIR)) + "/eggs.json";
}

std::shared_ptr<DragonEggSetup> MakeDragonEggSetup(const templates::TapFeedback& feedback,
                                                   const std::vector<engine::TemplatePtr>& food) {
    auto setup = std::make_shared<DragonEggSetup>();
    const LoadedCatalogue& catalogue = Catalogue();
    if (!catalogue.error.empty()) engine::Debug::LogError("The egg catalogue could not be read: " + catalogue.error);
    for (const art::EggCatalogueEntry& e : catalogue.entries)
        if (std::optional<EGG_TYPE> type = EggTypeOf(e.eggType))
            setup->_dragonEggs.push_back(MakeEntry(e, *type, feedback, food));
    return setup;
}

}  // namespace scenes
