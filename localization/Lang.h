#pragma once
// The translation table of the run: English or Russian, chosen once when the component starts (the stored
// "LANGUAGE" if there is one, otherwise the device's language) and never rebuilt. It lives on the
// service context's object, so both scenes read the same table.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localization/LocalizationSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Lang : public engine::Component {
public:
    static constexpr const char* STR_LANGUAGE = "LANGUAGE";

    // The first translation component created; a later one leaves it as it is.
    static engine::Ref<Lang> Instance;

    // The list asset, from the scene set-up; when none is given it is read from `translationsPath`.
    std::shared_ptr<const LocalizationSetup> _localizationSetup;
    std::string translationsPath;

    // The engine's language number of this run: 10 English or 30 Russian (a device in any other language
    // plays in English).
    int _language = 0;
    // Empty until the component starts.
    std::optional<TranslationTable> lang;

    void Awake() override;
    void Start() override;

    // The text for the key. A key the table lacks gives the key itself, so a screen always has something to
    // show, and is reported once as an error.
    std::string GetTranslation(const std::string& key);
    std::string operator[](const std::string& key) { return GetTranslation(key); }
    // The whole text in capitals by the run's language rules (Cyrillic included).
    std::string ToUpper(std::string_view text) const;
    // GetTranslation, in capitals.
    std::string GetTranslationUpper(const std::string& key) { return ToUpper(GetTranslation(key)); }
    // A count as a counter, bar or price shows it, in the run's language ("12.3K", "12,3 тыс."); English
    // when no table has started yet.
    static std::string Count(int64_t value);

    static void ResetStatics();

private:
    void LoadLanguageOrSetDefault();
    void ReadTranslationsFile();

    std::set<std::string> _reportedMissing;
};
