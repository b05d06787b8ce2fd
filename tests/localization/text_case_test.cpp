/*
 * Checks upper and lower case for the game's texts, then the translation file that supplies them.
 * Two tables run inputs through the case functions by language code, including ill-formed UTF-8,
 * which must come out as replacement characters. Two more tests cover a foreign process locale and
 * texts of several megabytes. The last tests read translations.json from the assets directory and
 * check its shape, its placeholders and a list of keys that must exist.
 */
#include "localization/TextCase.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#ifndef DRAGONEGG_ASSETS_DIR
#error "DRAGONEGG_ASSETS_DIR must name the game's assets directory"
#endif

namespace {

using localization::ToLowerCulture;
using localization::ToUpperCulture;

constexpr int kEnglish = 10;
constexpr int kRussian = 30;
constexpr int kOtherLanguage = 7;

// UTF-8 form of U+FFFD, the replacement character that takes the place of ill-formed bytes.
const std::string kFffd = "\xEF\xBF\xBD";

struct CaseCase {
    const char* name;
    std::string input;
    int language;
    std::string expected;
};

// Failures print the row's name, which keeps ill-formed bytes and the embedded NUL out of the
// message.
void PrintTo(const CaseCase& c, std::ostream* os) { *os << c.name; }

class UpperCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(UpperCase, MapsByLanguageRules) {
    const CaseCase& c = GetParam();
    EXPECT_EQ(ToUpperCulture(c.input, c.language), c.expected);
}

// The result may be longer than the input, as ß becomes SS. Bad bytes never swallow a good
// neighbour: in "\xE2\x82x" the cut-off sequence gives one replacement and the x survives as X.
// Bytes that cannot form even the start of a valid sequence are replaced one by one, so the
// three-byte surrogate gives three and the overlong pair gives two. The embedded NUL row passes
// its length, 4, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, UpperCase,
    ::testing::Values(
        CaseCase{"Empty", "", kEnglish, ""}, CaseCase{"Latin", "Take the coins", kEnglish, "TAKE THE COINS"},
        CaseCase{"RussianAlphabet", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", kRussian, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        CaseCase{"RussianWithYo", "забрать ёлку, Ёж", kRussian, "ЗАБРАТЬ ЁЛКУ, ЁЖ"},
        CaseCase{"OtherCyrillic", "ґєіїў ђјљњћџ ѓќѕ", kRussian, "ҐЄІЇЎ ЂЈЉЊЋЏ ЃЌЅ"},
        CaseCase{"Latin1", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ", kEnglish, "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ"},
        CaseCase{"LatinExtended", "łódź ščř őű", kEnglish, "ŁÓDŹ ŠČŘ ŐŰ"},
        CaseCase{"SharpSExpands", "straße", kEnglish, "STRASSE"},
        CaseCase{"Mixed", "Take ×2 / Забрать ×2", kRussian, "TAKE ×2 / ЗАБРАТЬ ×2"},
        CaseCase{"DigitsAndPunctuation", "+7 в минуту, 100%! (#1) «ok» — №5", kRussian,
                 "+7 В МИНУТУ, 100%! (#1) «OK» — №5"},
        CaseCase{"EmojiUntouched", "🐉 egg 🥚 👩‍🚀", kEnglish, "🐉 EGG 🥚 👩‍🚀"},
        CaseCase{"AlreadyUpper", "ПОЗДРАВЛЯЕМ!", kRussian, "ПОЗДРАВЛЯЕМ!"},
        CaseCase{"OtherLanguageCodeUsesUnicodeRules", "ёж and i", kOtherLanguage, "ЁЖ AND I"},
        CaseCase{"NoLanguageUsesUnicodeRules", "ёж and i", 0, "ЁЖ AND I"},
        CaseCase{"EmbeddedNul", std::string("a\0б", 4), kEnglish, std::string("A\0Б", 4)},
        CaseCase{"InvalidByte",
                 "a\xFF"
                 "b",
                 kEnglish, "A" + kFffd + "B"},
        CaseCase{"LoneContinuationByte", "\x80я", kRussian, kFffd + "Я"},
        CaseCase{"TruncatedAtEnd", "яйц\xD0", kRussian, "ЯЙЦ" + kFffd},
        CaseCase{"TruncatedInside", "\xE2\x82x", kEnglish, kFffd + "X"},
        CaseCase{"Surrogate", "\xED\xA0\x80z", kEnglish, kFffd + kFffd + kFffd + "Z"},
        CaseCase{"Overlong", "\xC0\xAF", kEnglish, kFffd + kFffd},
        CaseCase{"BeyondUnicode", "\xF4\x90\x80\x80", kEnglish, kFffd + kFffd + kFffd + kFffd}),
    [](const ::testing::TestParamInfo<CaseCase>& info) { return std::string(info.param.name); });

// Shares the row type with UpperCase but covers fewer cases. Ÿ in the Latin1 row lies outside the
// Latin-1 range while its lower case ÿ lies inside, so a fixed offset between the cases would miss
// it.
class LowerCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(LowerCase, MapsByLanguageRules) {
    const CaseCase& c = GetParam();
    EXPECT_EQ(ToLowerCulture(c.input, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LowerCase,
                         ::testing::Values(CaseCase{"Empty", "", kRussian, ""},
                                           CaseCase{"Russian", "ПОЗДРАВЛЯЕМ! Ёж", kRussian, "поздравляем! ёж"},
                                           CaseCase{"Latin", "TAKE ×2", kEnglish, "take ×2"},
                                           CaseCase{"Latin1", "ÀÉÞŸ", kEnglish, "àéþÿ"},
                                           CaseCase{"InvalidByte", "A\xFF", kEnglish, "a" + kFffd}),
                         [](const ::testing::TestParamInfo<CaseCase>& info) { return std::string(info.param.name); });

// A device set to Turkish must not turn the English "i" into a dotted capital.
TEST(TextCase, IgnoresTheProcessLocale) {
    // The default locale belongs to the whole process, so its name is copied here and put back at
    // the end, or later tests would run under Turkish rules.
    const std::string previous = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault("tr_TR", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // Turkish rules would give "GİFT" here, and "gıft" for the lower case below.
    EXPECT_EQ(ToUpperCulture("gift", kEnglish), "GIFT");
    EXPECT_EQ(ToUpperCulture("gift", kOtherLanguage), "GIFT");
    EXPECT_EQ(ToLowerCulture("GIFT", kRussian), "gift");
    // ICU functions do nothing when the status passed in already holds a failure, so it is cleared
    // before the call that restores the locale.
    status = U_ZERO_ERROR;
    uloc_setDefault(previous.c_str(), &status);
}

// Long texts are mapped in pieces; no character may be split or lost at a seam.
TEST(TextCase, LongTextsKeepEveryCharacter) {
    struct Long {
        std::string unit;
        std::string upper;
    };
    // The units are 5, 2 and 4 bytes long and mix characters of one, two and three bytes, so that
    // seams can meet characters at different offsets.
    for (const Long& l : {Long{"ёж ", "ЁЖ "}, Long{"ё", "Ё"}, Long{"a€", "A€"}}) {
        std::string text;
        std::string expected;
        // Stops at the first whole unit at or past 3 MiB, which is 3145728 bytes. With the 5-byte
        // unit the text ends at 3145730, so the input itself never ends inside a character.
        while (text.size() < (std::size_t{3} << 20)) {
            text += l.unit;
            expected += l.upper;
        }
        const std::string upper = ToUpperCulture(text, kRussian);
        EXPECT_EQ(upper.size(), expected.size()) << l.unit;
        // Compared as a bool, since EXPECT_EQ on the strings would print megabytes of text on a
        // mismatch.
        EXPECT_TRUE(upper == expected) << l.unit;
    }
}

// A file that does not open records a failure and gives an empty array, so callers get a valid
// list. Malformed JSON throws from parse, which GoogleTest reports as a failure of the calling
// test.
nlohmann::json LoadTranslations() {
    const std::string path = std::string(DRAGONEGG_ASSETS_DIR) + "/translations.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot open " << path;
        return nlohmann::json::array();
    }
    return nlohmann::json::parse(in);  // also rejects ill-formed UTF-8
}

// A multiset ignores order but keeps repeats: "{0} of {1}" matches "{1} из {0}", while "{0} {0}"
// does not match "{0}". Translators may therefore reorder slots but not drop or double one.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(Translations, EveryEntryHasAKeyAndBothTexts) {
    const nlohmann::json list = LoadTranslations();
    ASSERT_TRUE(list.is_array());
    ASSERT_FALSE(list.empty());
    std::set<std::string> keys;
    for (const auto& entry : list) {
        // The ASSERT checks stop the test before a later access could throw on an entry of the
        // wrong type.
        ASSERT_TRUE(entry.is_object()) << entry.dump();
        // Together with the three required fields below, a size of 3 means that an entry holds
        // nothing else.
        EXPECT_EQ(entry.size(), 3u) << entry.dump();
        for (const char* field : {"key", "eng", "ru"}) {
            ASSERT_TRUE(entry.contains(field) && entry[field].is_string()) << field << " in " << entry.dump();
            const auto text = entry[field].get<std::string>();
            EXPECT_FALSE(text.empty()) << field << " in " << entry.dump();
            // Stray spaces or line breaks at either end shift labels and captions.
            const bool padded = !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                                                  std::isspace(static_cast<unsigned char>(text.back())));
            EXPECT_FALSE(padded) << field << " in " << entry.dump();
        }
        const auto key = entry["key"].get<std::string>();
        // insert reports false for a key already seen. Lang lets the later entry win, so a
        // duplicate would hide the earlier text without any error.
        EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
        EXPECT_EQ(Placeholders(entry["eng"].get<std::string>()), Placeholders(entry["ru"].get<std::string>()))
            << "placeholders differ for " << key;
    }
}

// The keys are listed by hand, so a new one is covered only once it is added here.
TEST(Translations, HoldEveryKeyTheScreensLookUp) {
    const nlohmann::json list = LoadTranslations();
    std::set<std::string> keys;
    // An entry without a key counts as an empty string here instead of throwing. The test above is
    // the one that reports it.
    for (const auto& entry : list) keys.insert(entry.value("key", std::string()));
    for (const char* key :
         {"buttonBought", "buttonGotIt", "buttonReview", "buttonSelect", "buttonSelected", "buttonTake", "buttonTakeX2",
          "messageCoinsCollectorUnlocked", "textCoinsCollectorUnlocked", "messageDailyReward", "popupChristCongrat",
          "popupChristBonus1", "popupChristBonus2", "popupChristDescrPart1", "popupChristDescrPart2",
          "titleGoldPerMinute", "titlePopup", "titlePowerUp"}) {
        EXPECT_EQ(keys.count(key), 1u) << "missing " << key;
    }
}

}  // namespace
