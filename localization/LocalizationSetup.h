#pragma once
// The translation list: entries of a key with its English and Russian texts, side by side, as the data
// asset "translations.json" holds them.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class LangItem {
public:
    LangItem() = default;
    LangItem(std::string key, std::string eng, std::string ru)
        : _key(std::move(key)), _eng(std::move(eng)), _ru(std::move(ru)) {}

    const std::string& GetKey() const { return _key; }
    const std::string& GetEng() const { return _eng; }
    const std::string& GetRu() const { return _ru; }

private:
    std::string _key;
    std::string _eng;
    std::string _ru;
};

// The engine's system-language numbers for the two languages the list holds.
enum class LANGUAGE : int { ENGLISH = 10, RUSSIAN = 30 };

struct LangPair {
    LangPair(std::string p1, std::string p2) : key(std::move(p1)), value(std::move(p2)) {}
    std::string key;
    std::string value;
};

using TranslationTable = std::unordered_map<std::string, std::string>;

class LocalizationSetup {
public:
    LocalizationSetup() = default;
    explicit LocalizationSetup(std::vector<LangItem> items) : _langItems(std::move(items)) {}

    const std::vector<LangItem>& GetAllLangItems() const { return _langItems; }
    // The table for a language: Russian texts for 30, English for 10, empty for any other. A key listed
    // twice takes the later entry's text.
    TranslationTable GetLangItemsForYandex(int language) const;

    // Reads a JSON array of {"key", "eng", "ru"} objects. An entry that lacks one of them is left out and
    // named in `problems`; a file that cannot be read or parsed gives nothing, with the reason in `error`.
    static std::optional<LocalizationSetup> LoadFromFile(const std::string& path, std::string* error,
                                                         std::vector<std::string>* problems = nullptr);

private:
    std::vector<LangItem> _langItems;
};
