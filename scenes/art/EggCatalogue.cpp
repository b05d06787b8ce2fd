/*
 * Reads the list of eggs from JSON text and checks it strictly before handing it out. Loading a
 * file passes its text to the parser, which walks the array entry by entry, and each entry goes
 * through small helpers that fetch a field and test its type and range. The first problem found is
 * thrown as an exception carrying its place in the file; ParseEggCatalogue turns that into a
 * message and an empty result, so one bad entry rejects the whole catalogue. The names of patterns
 * and egg types accepted in the file are kept here too.
 */
#include "scenes/art/EggCatalogue.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace scenes::art {

namespace {

using nlohmann::json;

// Stays inside this file: ParseEggCatalogue catches it and turns it into the caller's error text.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used for lookups in both directions, so a new pattern needs a row here. Without one its name is
// refused in the file, and EggPatternName answers "none" for it.
const std::vector<std::pair<EggPattern, const char*>> kPatternNames = {
    {EggPattern::None, "none"},     {EggPattern::Spots, "spots"}, {EggPattern::Stripes, "stripes"},
    {EggPattern::Zigzag, "zigzag"}, {EggPattern::Stars, "stars"}, {EggPattern::Snowflakes, "snowflakes"},
    {EggPattern::Scales, "scales"},
};

// Must match what ParseEntry reads, as the list below must match ParseLook: a field that is read
// but not listed is refused as unknown.
const std::vector<std::string> kEntryFields = {"eggType", "cost",          "costType", "maxHealth",
                                               "maxFeed", "particleColor", "look"};
const std::vector<std::string> kLookFields = {"eggSize",      "eggTop",       "eggBottom",  "pattern",
                                              "patternColor", "patternCount", "dragonSize", "dragonBody",
                                              "dragonBelly",  "dragonWing",   "dragonHorn", "dragonEye"};

// Names the place in the file a message is about, for example: entry 3 (RED), look.eggTop.
struct Where {
    // Grows as more is known: "entry 3", then "entry 3 (RED)", then "entry 3 (RED), look".
    std::string entry;
    std::string Field(const std::string& name) const { return entry + ", field \"" + name + "\""; }
};

[[noreturn]] void Fail(const std::string& message) { throw CatalogueError(message); }

void RejectUnknownFields(const json& object, const std::vector<std::string>& known, const std::string& where) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Fail(where + ": unknown field \"" + key + "\"");
}

// The reference points into the given object and lasts only as long as the parsed document does.
const json& Require(const json& object, const std::string& name, const Where& where) {
    auto it = object.find(name);
    if (it == object.end()) Fail(where.Field(name) + " is missing");
    return *it;
}

int RequireInt(const json& object, const std::string& name, const Where& where, int minimum) {
    const json& v = Require(object, name, where);
    if (!v.is_number_integer()) Fail(where.Field(name) + " must be a whole number");
    // A value above LLONG_MAX would become negative in the cast and be reported as such. Held at
    // LLONG_MAX, it reaches the "too large" message instead: 9223372036854775808 takes that path.
    long long n =
        v.is_number_unsigned() ? (long long)std::min<uint64_t>(v.get<uint64_t>(), LLONG_MAX) : v.get<long long>();
    // Tested before the minimum so that the message can show the number: a maxHealth of -3 is
    // called negative, while 0 is told that it must be at least 1.
    if (n < 0) Fail(where.Field(name) + " must not be negative (it is " + std::to_string(n) + ")");
    if (n < minimum) Fail(where.Field(name) + " must be at least " + std::to_string(minimum));
    if (n > INT_MAX) Fail(where.Field(name) + " is too large for a 32-bit number");
    return int(n);
}

float RequirePositiveNumber(const json& object, const std::string& name, const Where& where) {
    const json& v = Require(object, name, where);
    if (!v.is_number()) Fail(where.Field(name) + " must be a number");
    float f = v.get<float>();
    // Tested after the conversion to float, so a number too tiny for a float, which becomes 0, is
    // refused too. The negated comparison would also catch NaN.
    if (!(f > 0.0f) || f > 10.0f) Fail(where.Field(name) + " must be above 0 and at most 10");
    return f;
}

std::string RequireString(const json& object, const std::string& name, const Where& where) {
    const json& v = Require(object, name, where);
    if (!v.is_string()) Fail(where.Field(name) + " must be a string");
    return v.get<std::string>();
}

// A colour is [r, g, b] or [r, g, b, a] with every part in 0..1; `exactlyFour` asks for the alpha too.
engine::Color RequireColor(const json& object, const std::string& name, const Where& where, bool exactlyFour) {
    const json& v = Require(object, name, where);
    const char* shape = exactlyFour ? " must be [r, g, b, a]" : " must be [r, g, b] or [r, g, b, a]";
    // The upper limit also protects the four-element array filled below.
    if (!v.is_array() || v.size() > 4 || v.size() < (exactlyFour ? 4u : 3u)) Fail(where.Field(name) + shape);
    // Alpha keeps this 1 when only three numbers are given, making the colour opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) Fail(where.Field(name) + shape + " with numbers");
        c[i] = v[i].get<float>();
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) Fail(where.Field(name) + " has a part outside 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

EggLook ParseLook(const json& look, const Where& entry) {
    // Two places are in use here: `entry` names the look object itself, `where` the fields within
    // it.
    Where where{entry.entry + ", look"};
    if (!look.is_object()) Fail(entry.Field("look") + " must be an object");
    RejectUnknownFields(look, kLookFields, where.entry);
    EggLook l;
    l.eggSize = RequirePositiveNumber(look, "eggSize", where);
    l.eggTop = RequireColor(look, "eggTop", where, false);
    l.eggBottom = RequireColor(look, "eggBottom", where, false);
    std::string pattern = RequireString(look, "pattern", where);
    auto kind = EggPatternFromName(pattern);
    if (!kind) Fail(where.Field("pattern") + ": unknown pattern \"" + pattern + "\"");
    l.pattern = *kind;
    l.patternColor = RequireColor(look, "patternColor", where, false);
    // Required like the other fields, even when the pattern is "none"; the accepted range is 0 to
    // 40.
    l.patternCount = RequireInt(look, "patternCount", where, 0);
    if (l.patternCount > 40) Fail(where.Field("patternCount") + " must be at most 40");
    l.dragonSize = RequirePositiveNumber(look, "dragonSize", where);
    l.dragonBody = RequireColor(look, "dragonBody", where, false);
    l.dragonBelly = RequireColor(look, "dragonBelly", where, false);
    l.dragonWing = RequireColor(look, "dragonWing", where, false);
    l.dragonHorn = RequireColor(look, "dragonHorn", where, false);
    l.dragonEye = RequireColor(look, "dragonEye", where, false);
    return l;
}

EggCatalogueEntry ParseEntry(const json& item, size_t index, std::set<std::string>& seen) {
    // The index counts from 0, but messages count entries from 1.
    Where where{"entry " + std::to_string(index + 1)};
    if (!item.is_object()) Fail(where.entry + " must be an object");
    EggCatalogueEntry e;
    // Read before the other fields, so that their messages can name the egg as well as its number.
    e.eggType = RequireString(item, "eggType", where);
    const auto& names = EggTypeNames();
    if (std::find(names.begin(), names.end(), e.eggType) == names.end())
        Fail(where.Field("eggType") + ": unknown egg type \"" + e.eggType + "\"");
    // `seen` is shared by the entries of one catalogue, and insert reports false for a type it
    // already holds.
    if (!seen.insert(e.eggType).second) Fail(where.entry + ": egg type " + e.eggType + " is listed twice");
    where.entry += " (" + e.eggType + ")";
    RejectUnknownFields(item, kEntryFields, where.entry);
    e.cost = RequireInt(item, "cost", where, 0);
    e.costType = RequireString(item, "costType", where);
    if (e.costType != "GOLD" && e.costType != "DIAMONDS")
        Fail(where.Field("costType") + " must be \"GOLD\" or \"DIAMONDS\", not \"" + e.costType + "\"");
    e.maxHealth = RequireInt(item, "maxHealth", where, 1);
    e.maxFeed = RequireInt(item, "maxFeed", where, 1);
    // The only colour here that must give its alpha; those in the look may leave it out.
    e.particleColor = RequireColor(item, "particleColor", where, true);
    e.look = ParseLook(Require(item, "look", where), where);
    return e;
}

std::vector<EggCatalogueEntry> ParseOrThrow(const std::string& text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which gets a plain
    // message on the next line.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail("not valid JSON");
    if (!doc.is_array()) Fail("the catalogue must be a JSON array of egg entries");
    if (doc.empty()) Fail("the catalogue lists no eggs");
    std::vector<EggCatalogueEntry> entries;
    std::set<std::string> seen;
    for (size_t i = 0; i < doc.size(); ++i) entries.push_back(ParseEntry(doc[i], i, seen));
    // Every accepted type has been put into `seen` by now, so it can answer this without another
    // walk through the entries.
    if (!seen.count("GOLD")) Fail("the catalogue has no GOLD egg, the egg a new player starts with");
    return entries;
}

}  // namespace

// The match is exact, including case; an unknown name gives nullopt, which ParseLook reports with
// the field's place.
std::optional<EggPattern> EggPatternFromName(std::string_view name) {
    for (const auto& [pattern, text] : kPatternNames)
        if (name == text) return pattern;
    return std::nullopt;
}

const char* EggPatternName(EggPattern pattern) {
    for (const auto& [p, text] : kPatternNames)
        if (p == pattern) return text;
    return "none";
}

// Also matched exactly. The list is built on the first call and lives until the program ends, so
// the reference may be kept.
const std::vector<std::string>& EggTypeNames() {
    static const std::vector<std::string> names = {"GOLD", "BLACK", "RED", "GREEN", "BONUS", "CHRISTMAS"};
    return names;
}

std::vector<EggCatalogueEntry> ParseEggCatalogue(const std::string& text, std::string* error,
                                                 const std::string& source) {
    // A catalogue with no eggs is itself an error, so an empty result always means failure.
    // `error` may be null and is left untouched on success; other exceptions, such as running out
    // of memory, pass through to the caller.
    try {
        return ParseOrThrow(text);
    } catch (const CatalogueError& e) {
        if (error) *error = source + ": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = source + ": " + e.what();
    }
    return {};
}

std::vector<EggCatalogueEntry> LoadEggCatalogue(const std::string& path, std::string* error) {
    // Binary mode hands the bytes to the parser without any translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open the egg catalogue " + path;
        return {};
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser then reports it as not valid JSON.
    text << in.rdbuf();
    return ParseEggCatalogue(text.str(), error, path);
}

}  // namespace scenes::art
