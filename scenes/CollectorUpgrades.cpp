/*
 * Turns the upgrade list from JSON text into an immutable setup, or into a single message about
 * the first problem found. Loading only reads the file and passes its text on to parsing, which
 * checks each entry in turn. The checking helpers report by throwing, and the parser is the one
 * place that catches and turns the exception into a null result. It is all or nothing: one bad
 * entry rejects the whole list.
 */
#include "scenes/CollectorUpgrades.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "scenes/Scenes.h"

namespace scenes {
namespace {

using nlohmann::json;

// A type of its own, so that the parser can tell a broken rule of this format from text that is
// not JSON at all.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked as not returning, which lets RequireKind end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& message) { throw AssetError(message); }

// A new field must be added here as well as read in ReadEntry, or every entry that uses it is
// rejected as having an unknown field.
const std::vector<std::string> kFields = {"id", "kind", "value", "price"};

std::string Field(const std::string& where, const std::string& name) { return where + ", field \"" + name + "\""; }

// The reference points into `entry`, so it is valid only as long as the parsed document lives.
const json& Require(const json& entry, const std::string& name, const std::string& where) {
    auto it = entry.find(name);
    if (it == entry.end()) Fail(Field(where, name) + " is missing");
    return *it;
}

// A number written as 3.0 is refused, since JSON parsing makes it a floating-point value.
int RequireInt(const json& entry, const std::string& name, const std::string& where, int minimum) {
    const json& v = Require(entry, name, where);
    if (!v.is_number_integer()) Fail(Field(where, name) + " must be a whole number");
    // Large positive numbers are compared unsigned: 18446744073709551615 read as a signed 64-bit
    // value would come out as -1 and be reported as too small.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT_MAX) : v.get<int64_t>() > INT_MAX)
        Fail(Field(where, name) + " is too large for a 32-bit number");
    const int64_t n = v.get<int64_t>();
    if (n < minimum) Fail(Field(where, name) + " must be at least " + std::to_string(minimum));
    // Cannot overflow: the upper bound was checked above, and the callers' minimums are 0 and 1.
    return int(n);
}

std::string RequireId(const json& entry, const std::string& where) {
    const json& v = Require(entry, "id", where);
    if (!v.is_string()) Fail(Field(where, "id") + " must be a text");
    const std::string id = v.get<std::string>();
    // Finding the prefix at position 0 is a starts-with test; the size comparison turns away an id
    // that is the bare prefix.
    if (id.rfind(kUpgradeIdPrefix, 0) != 0 || id.size() == std::string(kUpgradeIdPrefix).size())
        Fail(Field(where, "id") + " must start with " + kUpgradeIdPrefix + " and go on (it is \"" + id + "\")");
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            Fail(Field(where, "id") + " may hold only capitals, digits and underscores (it is \"" + id + "\")");
    return id;
}

CC_UPGRADE_BUTTON_TYPE RequireKind(const json& entry, const std::string& where) {
    const json& v = Require(entry, "kind", where);
    if (v.is_string())
        if (auto kind = UpgradeButtonTypeFromName(v.get<std::string>())) return *kind;
    // Reached both for an unknown name and for a value that is not text; dump() can print either,
    // such as 5 or null.
    Fail(Field(where, "kind") + " must be PER_MINUTE, CAPACITY, AD_PER_MINUTE or AD_CAPACITY (it is " + v.dump() + ")");
}

CoinsCollectorUpgradeButtonSet ReadEntry(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where + " must be an object");
    // Unknown fields are looked for first, so a misspelt "prise" is named itself, not reported as
    // a missing "price".
    for (const auto& [key, value] : entry.items())
        if (std::find(kFields.begin(), kFields.end(), key) == kFields.end())
            Fail(where + ": unknown field \"" + key + "\"");
    const std::string id = RequireId(entry, where);
    const CC_UPGRADE_BUTTON_TYPE kind = RequireKind(entry, where);
    const int value = RequireInt(entry, "value", where, 1);
    // A price of 0 is allowed, while the value has to be at least 1.
    const int price = RequireInt(entry, "price", where, 0);
    return {kind, value, price, id};
}

// "entry 3 ("CC_UPGRADE_X")", or just "entry 3" when it has no readable id.
std::string Where(const json& entry, size_t index) {
    // Counts from 1 for the reader. It runs before the entry has been checked, so it must cope
    // with one that is not an object or has no text id.
    std::string where = "entry " + std::to_string(index + 1);
    if (entry.is_object())
        if (auto it = entry.find("id"); it != entry.end() && it->is_string())
            where += " (\"" + it->get<std::string>() + "\")";
    return where;
}

}  // namespace

std::string CollectorUpgradesPath(engine::Engine& engine) { return AssetsDir(engine) + "/collector_upgrades.json"; }

// `error` may be null, and is left untouched on success. An empty list is valid and gives a setup
// without buttons, which callers must tell apart from nullptr.
std::shared_ptr<const CoinsCollectorUpgradeSetup> ParseCollectorUpgrades(const std::string& text,
                                                                         const std::string& source,
                                                                         std::string* error) {
    try {
        const json doc = json::parse(text);
        if (!doc.is_array()) Fail("the file must be a list of upgrade entries");
        std::vector<CoinsCollectorUpgradeButtonSet> buttons;
        std::set<std::string> ids;
        for (size_t i = 0; i < doc.size(); ++i) {
            const std::string where = Where(doc[i], i);
            buttons.push_back(ReadEntry(doc[i], where));
            // insert() reports false when the id is already in the set, so a repeat is caught even
            // between entries of different kinds.
            if (!ids.insert(buttons.back().GetId()).second)
                Fail(Field(where, "id") + " repeats an earlier entry's id: each id is the save key of one upgrade");
        }
        return std::make_shared<const CoinsCollectorUpgradeSetup>(std::move(buttons));
    } catch (const AssetError& e) {
        if (error) *error = source + ": " + e.what();
    } catch (const json::exception& e) {
        if (error) *error = source + ": not valid JSON: " + e.what();
    }
    return nullptr;
}

std::shared_ptr<const CoinsCollectorUpgradeSetup> LoadCollectorUpgrades(const std::string& path, std::string* error) {
    // Binary mode keeps the bytes as they are in the file. An empty file opens normally and then
    // fails in the parser as invalid JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be opened";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseCollectorUpgrades(text.str(), path, error);
}

}  // namespace scenes
