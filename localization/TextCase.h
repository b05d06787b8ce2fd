// Upper- and lower-casing of display texts by the rules of a language.
//
// Texts are UTF-8. The case mapping is Unicode's full mapping as ICU applies it
// (so "ß" becomes "SS" and "ё" becomes "Ё"); characters without case, such as
// digits, punctuation, symbols and emoji, are left as they are. Ill-formed
// UTF-8 never stops a conversion: each ill-formed sequence becomes one U+FFFD
// (replacement character), so the result is always well-formed UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace localization {

// The language codes are the engine's system-language codes (English 10,
// Russian 30, ...). Languages without case rules of their own use the
// language-neutral Unicode rules; the process's locale is never consulted.
std::string ToUpperCulture(std::string_view utf8, int languageCode);
std::string ToLowerCulture(std::string_view utf8, int languageCode);

// The ICU locale whose case rules a language code selects ("en", "ru", or ""
// for the language-neutral rules).
const char* CaseLocaleForLanguage(int languageCode);

// A copy of the text with every ill-formed UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view utf8);

}  // namespace localization
