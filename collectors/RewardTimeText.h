#pragma once
// The daily reward's moment kept as text in the save file.
//
// We write one form only, independent of the device's language and region: "12/22/2026 23:35:10"
// (month/day/year, 24-hour clock). Saves made by earlier builds hold the platform's culture-dependent
// text instead, so the reader also takes the US form "12/22/2026 11:35:10 PM" and the Russian form
// "22.12.2026 23:35:10", with single-digit fields as the platform writes them ("1/5/2026 9:05:03 AM").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"

std::string FormatRewardTime(const engine::DateTime& time);

// The moment to the second (millisecond 0); empty when the text is none of the accepted forms or names
// a date or time of day that does not exist.
std::optional<engine::DateTime> ParseRewardTime(std::string_view text);

// A time span as the log shows it: "[-][d.]hh:mm:ss[.fffffff]", e.g. "23:55:30" or "1.00:00:00.5000000".
std::string FormatTimeSpan(int64_t milliseconds);
