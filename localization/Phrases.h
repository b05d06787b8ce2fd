#pragma once
// Pieces of sentences that change with their numbers: "{0}" slots filled in, the plural form a count takes in
// the run's language, and lengths of time as a player reads them ("3 h 12 min", "2 days 4 h").
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace localization {

// The translation of a key, as the run's table gives it.
using Translate = std::function<std::string(const std::string& key)>;

// `text` with "{0}" replaced by the first value, "{1}" by the second, and so on.
std::string Fill(std::string text, std::initializer_list<std::string> values);

enum class PluralForm { One, Few, Many };
// English has one and many; Russian one (1, 21, 101), few (2 to 4, 22 to 24) and many (5 to 20, 25, 0).
// `language` is the engine's language number: 30 is Russian, any other English.
PluralForm Plural(int64_t count, int language);

// The two largest whole units: minutes under an hour (at least 1), hours and minutes under a day, days and
// hours beyond. Units come from the keys TIME_MINUTES, TIME_HOURS and TIME_DAYS_ONE, _FEW and _MANY, each with
// "{0}" for the number; a count of days from 10 000 up is written short and takes the "many" form.
std::string FormatDuration(int64_t seconds, int language, const Translate& translate);

}  // namespace localization
