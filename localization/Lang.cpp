/*
 * Supplies the run's texts by key, and writes capitals and counts in the same language. Awake sees
 * to the list of entries, Start settles the language number and then builds a table of that one
 * language, and lookups read only the table.
 */
#include "localization/Lang.h"

#include <string>

#include "localization/CompactNumber.h"
#include "localization/TextCase.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/Services.h"

engine::Ref<Lang> Lang::Instance;
static const engine::StaticReset kReset{"Lang", &Lang::ResetStatics};

void Lang::Awake() {
    if (!Instance) Instance = this;
    if (!_localizationSetup && !translationsPath.empty()) ReadTranslationsFile();
}

void Lang::ReadTranslationsFile() {
    std::string error;
    std::vector<std::string> problems;
    auto setup = LocalizationSetup::LoadFromFile(translationsPath, &error, &problems);
    for (const std::string& p : problems) engine::Debug::LogError("Translations: " + p);
    // The list stays null after this, so Start builds an empty table and every text shows as its
    // key.
    if (!setup) {
        engine::Debug::LogError("Translations could not be read: " + error);
        return;
    }
    _localizationSetup = std::make_shared<const LocalizationSetup>(std::move(*setup));
}

void Lang::Start() {
    // The language comes first, because the table on the next line is chosen by it.
    LoadLanguageOrSetDefault();
    lang = _localizationSetup ? _localizationSetup->GetLangItemsForYandex(_language) : TranslationTable{};
    // The platform services' own screens (adverts, leaderboard, review) speak the player's language too.
    engine::Ref<Lang> self = this;
    // The reference is tested at each call, since the services may ask after this component is
    // gone; they then get the key back.
    sdk::Services::SetTextSource([self](const std::string& key) { return self ? self->GetTranslation(key) : key; });
}

void Lang::LoadLanguageOrSetDefault() {
    // The store sits beside the table on the service context's object.
    DataHelper* store = GetComponent<DataHelper>();
    // 0 means that nothing is stored, and the device's language decides.
    int64_t stored = store ? store->GetLong(STR_LANGUAGE, 0) : 0;
    if (stored != 0) {
        // Any stored number other than 30 counts as English: a stored 20 gives 10, and the device
        // is not asked.
        _language = stored == int(LANGUAGE::RUSSIAN) ? int(LANGUAGE::RUSSIAN) : int(LANGUAGE::ENGLISH);
        return;
    }
    _language = engine().application().systemLanguage;
    // The table holds only these two; any other device language would show the raw keys.
    if (_language != int(LANGUAGE::ENGLISH) && _language != int(LANGUAGE::RUSSIAN)) {
        engine::Debug::Log("Lang: no texts for the device's language " + std::to_string(_language) +
                           "; English is used");
        _language = int(LANGUAGE::ENGLISH);
    }
}

std::string Lang::GetTranslation(const std::string& key) {
    if (lang) {
        auto it = lang->find(key);
        if (it != lang->end()) return it->second;
    }
    // A lookup made before Start lands here too; its key is then in the set, so it is not reported
    // again later.
    if (_reportedMissing.insert(key).second) engine::Debug::LogError("Lang: no translation for key \"" + key + "\"");
    return key;
}

std::string Lang::ToUpper(std::string_view text) const { return localization::ToUpperCulture(text, _language); }

std::string Lang::Count(int64_t value) {
    return localization::CompactNumber::Format(value, Instance ? Instance->_language : 0);
}

void Lang::ResetStatics() { Instance.reset(); }
