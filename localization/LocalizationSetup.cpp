/*
 * Reads the translation file into a list of entries and derives the table of one language from it.
 * A faulty entry costs only itself, while a faulty document gives no list at all.
 */
#include "localization/LocalizationSetup.h"

#include <fstream>
#include <nlohmann/json.hpp>

TranslationTable LocalizationSetup::GetLangItemsForYandex(int language) const {
    TranslationTable table;
    if (language == int(LANGUAGE::RUSSIAN)) {
        for (const LangItem& item : _langItems) table[item.GetKey()] = item.GetRu();
    } else if (language == int(LANGUAGE::ENGLISH)) {
        for (const LangItem& item : _langItems) table[item.GetKey()] = item.GetEng();
    }
    return table;
}

std::optional<LocalizationSetup> LocalizationSetup::LoadFromFile(const std::string& path, std::string* error,
                                                                 std::vector<std::string>* problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        if (error) *error = path + " is not a JSON array of entries";
        return std::nullopt;
    }
    std::vector<LangItem> items;
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& e = doc[i];
        bool whole = e.is_object();
        // The chain stops at the first failed test, so a field is looked up only in an object that
        // has it; the const lookup of an absent key is undefined.
        for (const char* field : {"key", "eng", "ru"}) whole = whole && e.contains(field) && e[field].is_string();
        if (!whole) {
            // The number is the position counted from 0, so the second entry is "entry 1".
            if (problems) problems->push_back("entry " + std::to_string(i) + " needs the texts key, eng and ru");
            continue;
        }
        items.emplace_back(e["key"].get<std::string>(), e["eng"].get<std::string>(), e["ru"].get<std::string>());
    }
    return LocalizationSetup(std::move(items));
}
