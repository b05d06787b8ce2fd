/*
 * Builds phrases around numbers and keeps nothing between calls. FormatDuration splits the time
 * into units, picks the key for days through Plural, gets the text from the caller's function and
 * puts the number in with Fill.
 */
#include "localization/Phrases.h"

#include <algorithm>

#include "localization/CompactNumber.h"
#include "localization/LocalizationSetup.h"

namespace localization {

std::string Fill(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop for ever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

PluralForm Plural(int64_t count, int language) {
    const int64_t n = count < 0 ? -count : count;
    if (language != int(LANGUAGE::RUSSIAN)) return n == 1 ? PluralForm::One : PluralForm::Many;
    const int64_t last = n % 10, lastTwo = n % 100;
    if (last == 1 && lastTwo != 11) return PluralForm::One;
    // The last two digits rule out the teens: 22 is Few, but 12 is Many, as 111 is by the test
    // above.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

std::string FormatDuration(int64_t seconds, int language, const Translate& translate) {
    constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // A negative length counts as 0, which the next step shows as 1 minute.
    seconds = std::max<int64_t>(0, seconds);
    auto unit = [&](const char* key, int64_t n) { return Fill(translate(key), {CompactNumber::Format(n, language)}); };
    if (seconds < kHour) return unit("TIME_MINUTES", std::max<int64_t>(1, seconds / kMinute));
    if (seconds < kDay) {
        // 11 520 s is 3 hours and 720 s over, so 12 minutes; 7 230 s shows the hours alone.
        const int64_t minutes = seconds % kHour / kMinute;
        const std::string hours = unit("TIME_HOURS", seconds / kHour);
        return minutes == 0 ? hours : hours + " " + unit("TIME_MINUTES", minutes);
    }
    // Minutes are dropped here: 187 199 s is 2 days and 3 hours, one second short of 4.
    const int64_t days = seconds / kDay, hours = seconds % kDay / kHour;
    // A short count ("12.3K") is read as a large number, whatever its digits.
    const PluralForm form = days >= 10000 ? PluralForm::Many : Plural(days, language);
    const char* key = form == PluralForm::One   ? "TIME_DAYS_ONE"
                      : form == PluralForm::Few ? "TIME_DAYS_FEW"
                                                : "TIME_DAYS_MANY";
    const std::string dayText = unit(key, days);
    return hours == 0 ? dayText : dayText + " " + unit("TIME_HOURS", hours);
}

}  // namespace localization
