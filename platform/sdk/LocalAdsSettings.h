#pragma once
// The simulated advertising account's settings, kept in "ads.json" in the data directory so that a
// player or tester can slow loads down, make them fail, or shorten the rewarded countdown.
#include <string>
#include <vector>

#include "platform/sdk/Ads.h"

namespace sdk {

struct LocalAdsSettings {
    float loadSeconds = 1.0f;          // game time a load takes
    float failureRate = 0.0f;          // share of loads that fail, 0..1
    float rewardedSeconds = 5.0f;      // the rewarded advert's countdown to its reward
    float interstitialSeconds = 5.0f;  // how long an interstitial plays when nobody can close it
    AdUnitIds units{"dragonegg-local/interstitial", "dragonegg-local/rewarded", "dragonegg-local/banner"};

    static constexpr const char* kFileName = "ads.json";
};

struct LoadedAdsSettings {
    LocalAdsSettings settings;
    std::vector<std::string> problems;  // one line per value that was missing its mark, already explained
};

// Reads the settings from dataDir/ads.json, writing the defaults there when the file is missing. A value
// of the wrong kind or out of range is replaced by its default and named in `problems`; an unreadable
// file gives all defaults and is left as it is for the user to mend.
LoadedAdsSettings LoadAdsSettings(const std::string& dataDir);

std::string AdsSettingsJson(const LocalAdsSettings& settings);

}  // namespace sdk
