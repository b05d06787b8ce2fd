/*
 * Loads the simulated adverts' settings from a JSON file and turns settings back into that file's
 * text. Two tables pair each JSON key with a pointer to the member it fills, and both reading and
 * writing walk them, so a new setting needs a table row as well as a member. Loading starts from
 * default settings, and a value that passes its rule replaces one default; a rejected value adds a
 * line to problems and leaves its default standing.
 */
#include "platform/sdk/LocalAdsSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/file/Read.h"
#include "platform/file/Write.h"
#include "platform/sdk/DataFiles.h"

namespace sdk {
namespace {

using nlohmann::json;

constexpr size_t kMaxUnitIdLength = 200;

struct NumberRule {
    const char* key;
    float LocalAdsSettings::*field;
    float min, max;
    bool minIncluded;
};

constexpr NumberRule kNumbers[] = {
    {"loadSeconds", &LocalAdsSettings::loadSeconds, 0.0f, 60.0f, true},
    {"failureRate", &LocalAdsSettings::failureRate, 0.0f, 1.0f, true},
    {"rewardedCountdownSeconds", &LocalAdsSettings::rewardedSeconds, 0.0f, 120.0f, false},
    {"interstitialSeconds", &LocalAdsSettings::interstitialSeconds, 0.0f, 120.0f, false},
};

struct UnitRule {
    const char* key;
    std::string AdUnitIds::*field;
};

constexpr UnitRule kUnits[] = {
    {"interstitialUnitId", &AdUnitIds::interstitial},
    {"rewardedUnitId", &AdUnitIds::rewarded},
    {"bannerUnitId", &AdUnitIds::banner},
};

std::string Number(float v) {
    json j = v;
    return j.dump();
}

void ReadNumbers(const json& doc, LocalAdsSettings& s, std::vector<std::string>& problems) {
    const LocalAdsSettings defaults;
    for (const NumberRule& r : kNumbers) {
        if (!doc.contains(r.key)) continue;
        const json& v = doc[r.key];
        // Anything but a number becomes NAN, which isfinite refuses, so one test covers both wrong
        // kinds and bad ranges. A failureRate of 1.5 fails the test against the maximum of 1,
        // leaves the default 0 in place and is reported.
        double d = v.is_number() ? v.get<double>() : NAN;
        bool ok = std::isfinite(d) && d <= r.max && (r.minIncluded ? d >= r.min : d > r.min);
        if (ok) {
            s.*r.field = float(d);
            continue;
        }
        problems.push_back(std::string(r.key) + " must be a number " + (r.minIncluded ? "from " : "above ") +
                           Number(r.min) + " to " + Number(r.max) + ", not " + v.dump() + "; using " +
                           Number(defaults.*r.field));
    }
}

void ReadUnits(const json& doc, LocalAdsSettings& s, std::vector<std::string>& problems) {
    const LocalAdsSettings defaults;
    for (const UnitRule& r : kUnits) {
        if (!doc.contains(r.key)) continue;
        const json& v = doc[r.key];
        // The is_string test comes first because get<std::string> throws on any other kind.
        if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>().size() <= kMaxUnitIdLength) {
            s.units.*r.field = v.get<std::string>();
            continue;
        }
        problems.push_back(std::string(r.key) + " must be a non-empty text of at most " +
                           std::to_string(kMaxUnitIdLength) + " characters; using \"" + defaults.units.*r.field + "\"");
    }
}

}  // namespace

std::string AdsSettingsJson(const LocalAdsSettings& s) {
    // The ordered object keeps the keys in table order, where the plain json type would sort them.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const NumberRule& r : kNumbers) doc[r.key] = s.*r.field;
    for (const UnitRule& r : kUnits) doc[r.key] = s.units.*r.field;
    return doc.dump(2) + "\n";
}

LoadedAdsSettings LoadAdsSettings(const std::string& dataDir) {
    LoadedAdsSettings out;
    auto path = DataFilePath(dataDir, LocalAdsSettings::kFileName);
    if (!path) return out;
    fileio::Result<std::string> text = fileio::ReadTextFile(*path);
    if (!text && text.kind() == fileio::ErrorKind::Missing) {
        fileio::Result<fileio::Written> written = fileio::WriteFileAtomically(*path, AdsSettingsJson(out.settings));
        // The warning can be read only after a successful write, hence the order of the two tests.
        // The defaults are returned either way, so a failed write costs no more than a reported
        // line.
        if (!written || !written->warning.empty())
            out.problems.push_back(written ? written->warning : written.message());
        return out;
    }
    // A file that is there but does not read (no permission, too large, a directory) is the user's to mend.
    if (!text) {
        out.problems.push_back(text.message() + "; using the defaults for everything");
        return out;
    }
    // The last argument turns exceptions off, so broken text gives a discarded value to test for
    // instead of a throw.
    json doc = json::parse(text.value(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.problems.push_back("the file is not a JSON object; using the defaults for everything");
        return out;
    }
    ReadNumbers(doc, out.settings, out.problems);
    ReadUnits(doc, out.settings, out.problems);
    return out;
}

}  // namespace sdk
