// File names made from outside text stay inside their directory and stay apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/sdk/DataFiles.h"

namespace {

TEST(SafeFileNameTest, KeepsPlainNamesAndDefusesEverythingElse) {
    EXPECT_EQ(sdk::SafeFileName("leaderboard-feed_amount.json"), "leaderboard-feed_amount.json");
    std::set<std::string> seen;
    // Several texts differ only in one character that needs replacing, such as "a/b", "a\b" and "a
    // b". Swapping each such character for the same substitute would make them collide, and the
    // set would catch it. The empty text needs a usable name as well.
    for (const char* text : {"../x", "..", ".", "", "/etc/passwd", "a/b", "a\\b", "a b", ".hidden", "a\nb", "é"}) {
        std::string name = sdk::SafeFileName(text);
        EXPECT_FALSE(name.empty()) << text;
        EXPECT_EQ(name.find('/'), std::string::npos) << text;
        EXPECT_NE(name.front(), '.') << text;
        EXPECT_TRUE(seen.insert(name).second) << "two texts share " << name;
    }
    EXPECT_LE(sdk::SafeFileName(std::string(1000, 'a')).size(), 120u);
}

TEST(DataFilePathTest, IsEmptyWithoutADirectory) {
    EXPECT_FALSE(sdk::DataFilePath("", "ads.json"));
    EXPECT_EQ(sdk::DataFilePath("/data", "ads.json"), "/data/ads.json");
    // The directory may end in a slash without the path getting two, and the file name goes
    // through SafeFileName, so "../" cannot climb out.
    EXPECT_EQ(sdk::DataFilePath("/data/", "../ads.json"), "/data/" + sdk::SafeFileName("../ads.json"));
}

}  // namespace
