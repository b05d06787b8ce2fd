// The files kept beside the save: statistics counted from play, settings, and the latest clock seen, which
// stops a start with the clock set back from granting offline time.
#include <fstream>

#include "persistence/ClockGuard.h"
#include "persistence/GameSettings.h"
#include "persistence/PlayerStatistics.h"
#include "tests/gameplay/EggScene.h"

namespace {

using egg_test::EggScene;
using egg_test::kUtcNow;

class SideFiles : public EggScene {};

TEST_F(SideFiles, StatisticsCountPlayNotTheLoadedSaveAndSurviveARelaunch) {
    Launch();
    store().SetInt(CONS::COINS_COUNT, 5000);  // a save's coins are not earned in this run
    Frame();
    const int64_t before = PlayerStatistics::Current().coinsEarned;
    TapObject(CONS::PLAYER_EGG, 3);
    const Statistics& s = PlayerStatistics::Current();
    EXPECT_EQ(s.taps, 3);
    EXPECT_EQ(s.coinsEarned - before, GameManager::Coins() - 5000);
    EXPECT_GT(s.coinsEarned, 0);
    EXPECT_GT(s.secondsPlayed, 0);
    const Statistics played = s;
    Relaunch();
    Frame();
    EXPECT_EQ(PlayerStatistics::Current().taps, played.taps);
    EXPECT_EQ(PlayerStatistics::Current().coinsEarned, played.coinsEarned);
}

TEST_F(SideFiles, ADamagedFileIsKeptAsideAndItsDefaultsUsed) {
    struct Case {
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"settings.json", "{\"musicVolume\": 0.5,"}, {"statistics.json", "[1, 2]"}, {"clock.json", "not json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EndProcess();
        ClearData();
        std::ofstream(DataFile(c.file)) << c.text;
        Launch();
        Frame();
        EXPECT_EQ(GameSettings::Current(), Settings{});
        EXPECT_EQ(PlayerStatistics::Current().taps, 0);
        EXPECT_FALSE(ClockGuard::ClockWentBack());
        EXPECT_TRUE(engine().log().Contains("is damaged"));
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            keptAside |= entry.path().filename().string().rfind(std::string(c.file) + ".corrupt-", 0) == 0;
        EXPECT_TRUE(keptAside);
    }
}

TEST_F(SideFiles, SettingsAreWrittenReadBackAndApplied) {
    Launch();
    Frame();
    Settings s;
    s.musicVolume = 0.25f;
    s.soundVolume = 2.0f;  // kept within range
    s.batterySaver = true;
    GameSettings::Set(s);
    Frame();
    // Through the mixer's groups: the sources keep the scene's own balance of music under the effects.
    const AudioManager& audio = *AudioManager::Instance();
    EXPECT_EQ(audio.music->volume(), 0.6f);
    EXPECT_NEAR(audio.musicVolume->_audioMixer->GroupVolume(audio.music->outputAudioMixerGroup), 0.25f, 1e-5);
    EXPECT_EQ(audio.soundVolume->_audioMixer->GroupVolume(audio.sounds->outputAudioMixerGroup), 1.0f);
    EXPECT_EQ(engine().application().idleFrameRate, 30);
    Relaunch();
    Frame();
    EXPECT_EQ(GameSettings::Current().musicVolume, 0.25f);
    EXPECT_TRUE(GameSettings::Current().batterySaver);
}

// The clock set forward (seen, and saved), then back before quitting: a later start still reads earlier than
// the latest time seen, so it grants no offline coins, no hunger and no daily diamond, though the save's own
// quit time alone would give a day away. Without the jump forward the same start grants them.
TEST_F(SideFiles, AStartWithTheClockSetBackGrantsNoOfflineTime) {
    struct Case {
        const char* what;
        double jumpSeconds;
        bool wentBack;
    };
    const Case cases[] = {{"the clock only moved on", 0, false},
                          {"a small correction", 30, false},
                          {"set forward two days and back", 2 * 86400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndProcess();
        ClearData();
        Launch();
        store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
        Frame();
        engine().clock().Shift(c.jumpSeconds);
        store().Save();
        engine().clock().Shift(-c.jumpSeconds);
        Quit();
        const int stash = SavedInt(CONS::CURRENT_COINS_COLLECTOR).value_or(0);
        const int diamonds = SavedInt(CONS::DIAMONDS_COUNT).value_or(0);
        Launch(kUtcNow + 25 * 3600);
        Frame();
        EXPECT_EQ(ClockGuard::ClockWentBack(), c.wentBack);
        EXPECT_EQ(EggHelper::GetOfflineTimeInMinutes() == 0, c.wentBack);
        // The collector's first tick of the new run comes either way; offline time is all beyond it.
        const int perMinute = store().GetInt(CONS::COINS_PER_MINUTE).value_or(0);
        EXPECT_EQ(CoinsCollector::Instance->GetCoins() - stash <= perMinute, c.wentBack)
            << CoinsCollector::Instance->GetCoins() << " from " << stash;
        EXPECT_EQ(DiamondsCollector::Instance->GetDiamonds() == diamonds, c.wentBack);
    }
}

}  // namespace
