// "ads.json": written with the defaults when missing; a bad value is named and replaced by its default.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/sdk/LocalAdsSettings.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempDir.h"

namespace {

TEST(AdsSettingsTest, MissingFileIsCreatedWithTheDefaults) {
    TempDir dir;
    sdk::LoadedAdsSettings loaded = sdk::LoadAdsSettings(dir.path());
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FLOAT_EQ(loaded.settings.loadSeconds, 1.0f);
    EXPECT_FLOAT_EQ(loaded.settings.failureRate, 0.0f);
    EXPECT_FLOAT_EQ(loaded.settings.rewardedSeconds, 5.0f);

    // The defaults must be both returned and written, so the file is parsed separately from the
    // loaded result. Its key for the rewarded time is "rewardedCountdownSeconds", while the field
    // is called rewardedSeconds, and the two have to be kept in step by hand.
    auto doc = nlohmann::json::parse(dir.Read("ads.json"));
    EXPECT_EQ(doc["loadSeconds"], 1.0);
    EXPECT_EQ(doc["failureRate"], 0.0);
    EXPECT_EQ(doc["rewardedCountdownSeconds"], 5.0);
    EXPECT_EQ(doc["rewardedUnitId"], loaded.settings.units.rewarded);
}

TEST(AdsSettingsTest, GoodValuesAreRead) {
    TempDir dir;
    // The values differ from the defaults checked in the previous test, so a key that was ignored
    // would show. A load time of 0 is allowed here, unlike a rewarded countdown of 0, which is
    // among the bad values below.
    dir.Write("ads.json", R"({"loadSeconds": 0, "failureRate": 0.25, "rewardedCountdownSeconds": 2,
                              "interstitialSeconds": 3, "interstitialUnitId": "i", "rewardedUnitId": "r",
                              "bannerUnitId": "b"})");
    sdk::LoadedAdsSettings loaded = sdk::LoadAdsSettings(dir.path());
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FLOAT_EQ(loaded.settings.loadSeconds, 0.0f);
    EXPECT_FLOAT_EQ(loaded.settings.failureRate, 0.25f);
    EXPECT_FLOAT_EQ(loaded.settings.rewardedSeconds, 2.0f);
    EXPECT_FLOAT_EQ(loaded.settings.interstitialSeconds, 3.0f);
    EXPECT_EQ(loaded.settings.units.interstitial, "i");
    EXPECT_EQ(loaded.settings.units.rewarded, "r");
    EXPECT_EQ(loaded.settings.units.banner, "b");
}

// A named pipe under the name would have held the game waiting for a writer; it is refused at once.
TEST(AdsSettingsTest, AFileThatDoesNotReadGivesTheDefaultsAndIsLeftAsItIs) {
    TempDir dir;
    // This must succeed before loading: with nothing under the name, the loader would create the
    // file and the test would exercise the wrong path.
    ASSERT_EQ(::mkfifo(dir.File("ads.json").c_str(), 0644), 0);
    sdk::LoadedAdsSettings loaded = sdk::LoadAdsSettings(dir.path());
    // An unreadable file is one problem for the whole of the settings, not one for each key.
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_EQ(loaded.problems[0],
              dir.File("ads.json") + " is not a regular file (it is a named pipe); using the defaults for everything");
    EXPECT_FLOAT_EQ(loaded.settings.loadSeconds, sdk::LocalAdsSettings{}.loadSeconds);
    // Only a missing file is written with defaults. Something already present under the name
    // stays, even when it cannot be used.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("ads.json")));
}

// The last field is a text that the reported problem must contain: the key at fault, or the
// complaint about the whole document.
struct BadValue {
    const char* name;
    const char* json;
    const char* named;
};

class AdsSettingsBadValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(AdsSettingsBadValueTest, IsReportedAndReplacedByItsDefault) {
    TempDir dir;
    dir.Write("ads.json", GetParam().json);
    sdk::LoadedAdsSettings loaded = sdk::LoadAdsSettings(dir.path());
    // Each document has a single fault, so exactly one problem is expected. Keys that are merely
    // absent take their defaults without being reported; otherwise the one-key documents below
    // would give several.
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_NE(loaded.problems[0].find(GetParam().named), std::string::npos) << loaded.problems[0];
    // The expected values come from a default-constructed object rather than literals, so changing
    // a default does not break these cases.
    const sdk::LocalAdsSettings defaults;
    EXPECT_FLOAT_EQ(loaded.settings.loadSeconds, defaults.loadSeconds);
    EXPECT_FLOAT_EQ(loaded.settings.failureRate, defaults.failureRate);
    EXPECT_FLOAT_EQ(loaded.settings.rewardedSeconds, defaults.rewardedSeconds);
    EXPECT_EQ(loaded.settings.units.rewarded, defaults.units.rewarded);
    // Writing the corrected settings back would destroy what the user typed, so the file has to
    // keep its exact text.
    EXPECT_EQ(dir.Read("ads.json"), GetParam().json) << "the user's file is left to mend";
}

// The cases cover values out of range, values of the wrong type and documents that are no object.
// The failure rate is tried on both sides of its range, at -0.1 and 1.5. An array is valid JSON
// but gets the same message as a document that is cut short.
INSTANTIATE_TEST_SUITE_P(Values, AdsSettingsBadValueTest,
                         ::testing::Values(BadValue{"FailureRateAboveOne", R"({"failureRate": 1.5})", "failureRate"},
                                           BadValue{"NegativeFailureRate", R"({"failureRate": -0.1})", "failureRate"},
                                           BadValue{"LoadSecondsAsText", R"({"loadSeconds": "soon"})", "loadSeconds"},
                                           BadValue{"NegativeLoadSeconds", R"({"loadSeconds": -1})", "loadSeconds"},
                                           BadValue{"NoCountdown", R"({"rewardedCountdownSeconds": 0})",
                                                    "rewardedCountdownSeconds"},
                                           BadValue{"EmptyUnitId", R"({"rewardedUnitId": ""})", "rewardedUnitId"},
                                           BadValue{"UnitIdAsNumber", R"({"rewardedUnitId": 7})", "rewardedUnitId"},
                                           BadValue{"AnArray", R"([1, 2])", "not a JSON object"},
                                           BadValue{"CutShort", R"({"loadSeconds": )", "not a JSON object"}),
                         test_support::ByName{});

}  // namespace
