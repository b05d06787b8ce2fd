// Lengths of time as the welcome-back popup writes them, in both languages, with the game's own unit texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localization/LocalizationSetup.h"
#include "localization/Phrases.h"

namespace {

using localization::FormatDuration;
using localization::Plural;
using localization::PluralForm;

constexpr int kEnglish = int(LANGUAGE::ENGLISH);
constexpr int kRussian = int(LANGUAGE::RUSSIAN);

// Stands in for the translation table. at() throws on a key that is not listed, so the test fails
// if FormatDuration asks for a unit outside these five. English has the same text for FEW and
// MANY.
std::string Unit(const std::string& key, int language) {
    static const std::map<std::string, std::pair<std::string, std::string>> units = {
        {"TIME_MINUTES", {"{0} min", "{0} мин"}},     {"TIME_HOURS", {"{0} h", "{0} ч"}},
        {"TIME_DAYS_ONE", {"{0} day", "{0} день"}},   {"TIME_DAYS_FEW", {"{0} days", "{0} дня"}},
        {"TIME_DAYS_MANY", {"{0} days", "{0} дней"}},
    };
    const auto& texts = units.at(key);
    return language == kRussian ? texts.second : texts.first;
}

// Smaller units are dropped, not rounded: 3 h 12 min 59 s gives "3 h 12 min", and 2 days 4 h 59
// min gives "2 days 4 h". A second unit of zero is left out, so 3600 is "1 h". Anything under a
// minute, zero and negative lengths included, reads "1 min". Large day counts take the compact
// form, as in "25.0K days".
TEST(Phrases, DurationsShowTheTwoLargestUnitsWithTheirPluralForms) {
    struct Case {
        int64_t seconds;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {0, kEnglish, "1 min"},
        {119, kEnglish, "1 min"},
        {3599, kEnglish, "59 min"},
        {3600, kEnglish, "1 h"},
        {3 * 3600 + 12 * 60 + 59, kEnglish, "3 h 12 min"},
        {86400, kEnglish, "1 day"},
        {2 * 86400 + 4 * 3600 + 59 * 60, kEnglish, "2 days 4 h"},
        {2 * 86400 + 4 * 3600, kRussian, "2 дня 4 ч"},
        {21 * 86400, kRussian, "21 день"},
        {12 * 86400 + 3600, kRussian, "12 дней 1 ч"},
        {25000LL * 86400, kRussian, "25,0\xc2\xa0тыс. дней"},
        {25000LL * 86400, kEnglish, "25.0K days"},
        {-5, kEnglish, "1 min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatDuration(c.seconds, c.language, [&](const std::string& k) { return Unit(k, c.language); }),
                  c.expected);
    }
}

// The last digit picks the form, except that counts ending in 11 to 14 take Many. So 21 is One and
// 24 is Few, but 11 and 112 are Many. English uses just One and Many here, so 3 is Many.
TEST(Phrases, RussianCountsTakeOneFewOrMany) {
    const std::pair<int64_t, PluralForm> cases[] = {
        {1, PluralForm::One},   {21, PluralForm::One}, {101, PluralForm::One},
        {11, PluralForm::Many}, {3, PluralForm::Few},  {24, PluralForm::Few},
        {13, PluralForm::Many}, {0, PluralForm::Many}, {112, PluralForm::Many}};
    for (const auto& [n, form] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Plural(n, kRussian), form);
    }
    EXPECT_EQ(Plural(1, kEnglish), PluralForm::One);
    EXPECT_EQ(Plural(3, kEnglish), PluralForm::Many);
}

// Slots are matched by index, so they may repeat or come out of order, and a value without a slot
// is ignored.
TEST(Phrases, FillReplacesEverySlotByItsValue) {
    EXPECT_EQ(localization::Fill("{1} of {0}, {1}", {"a", "b"}), "b of a, b");
    EXPECT_EQ(localization::Fill("no slots", {"a"}), "no slots");
}

}  // namespace
