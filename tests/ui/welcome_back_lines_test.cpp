// What the welcome-back popup says for a record of the time away, with the game's English texts: only what the
// player knows of (a locked collector is not named) and only what changed (a dragon that lost nothing is not).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationSetup.h"
#include "ui/popups/WelcomeBack.h"

namespace {

// Builds the popup's lines with the real English table, so the test fails when a text in the
// assets changes as well as when the logic does.
std::vector<std::string> Lines(const AwayFigures& figures) {
    // Static, so the asset file is parsed on the first call and shared by later cases; the lookup
    // below can use it without a capture.
    static const TranslationTable table = [] {
        std::string error;
        auto setup = LocalizationSetup::LoadFromFile(std::string(DRAGONEGG_ASSETS_DIR) + "/translations.json", &error);
        EXPECT_TRUE(setup) << error;
        // After a failed load the table is empty, and lines then show bracketed keys instead of
        // crashing the test.
        return setup ? setup->GetLangItemsForYandex(int(LANGUAGE::ENGLISH)) : TranslationTable{};
    }();
    return WelcomeBackLines(figures, int(LANGUAGE::ENGLISH), [](const std::string& key) {
        auto it = table.find(key);
        return it == table.end() ? "<" + key + ">" : it->second;
    });
}

TEST(WelcomeBackLines, TellOnlyWhatThePlayerKnowsOfAndWhatChanged) {
    struct Case {
        const char* what;
        AwayFigures figures;
        std::vector<std::string> expected;
    };
    // Only the first flag matters here: the coin figures are filled in, yet no collector line is
    // expected.
    const CollectorAway locked{false, 0, 120, 2, 300, 60};
    const CollectorAway notFull{true, 10, 130, 2, 300, 60};
    const CollectorAway fullBefore{true, 300, 300, 2, 300, 60};
    // Red went from 400 to 0, hence the line with −400; green was already at 0 and gets no line.
    const std::vector<DragonHunger> hunger{{EGG_TYPE::RED, 400, 0}, {EGG_TYPE::GREEN, 0, 0}};
    // The earned coins are the difference of two figures, 130 − 10 = 120, and the coins that did
    // not fit are 2 × 60 = 120. Two days and a minute read as "2 days", while 3720 seconds keep
    // their minutes.
    const Case cases[] = {
        {"a locked collector and no dragon",
         {3 * 3600, false, locked, {}, false},
         {"You were away for 3 h", "Daily diamond: not due yet"}},
        {"a collector with room, a hungry dragon and one already starving",
         {2 * 86400 + 60, false, notFull, hunger, true},
         {"You were away for 2 days", "Coins earned by the collector: 120", "Red dragon: fullness −400",
          "Daily diamond: +1"}},
        {"full before leaving",
         {3600 + 120, false, fullBefore, {}, false},
         {"You were away for 1 h 2 min", "Coins earned by the collector: 0",
          "The collector was already full when you left. Coins that did not fit: 120", "Daily diamond: not due yet"}},
        {"the clock set back",
         {std::nullopt, true, CollectorAway{true, 10, 10, 2, 300, 0}, {}, false},
         {"The device clock was changed",
          "Nothing was counted for the time away: no collector coins, no dragon hunger and no daily diamond this "
          "time."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lines(c.figures), c.expected);
    }
}

}  // namespace
