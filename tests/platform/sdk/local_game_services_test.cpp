// The desktop's game services: a local profile, the best score kept per leaderboard in the data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalGameServicesProvider.h"
#include "tests/support/TempDir.h"

namespace {

class LocalGameServicesTest : public ::testing::Test {
protected:
    // The callback writes to a local variable, so the answer has to arrive within the one step
    // taken here. An empty result means that no answer came, which is different from a failed
    // sign-in.
    std::optional<sdk::SignInStatus> SignIn() {
        std::optional<sdk::SignInStatus> result;
        services->Authenticate(sdk::SignInInteractivity::CanPromptOnce, [&](sdk::SignInStatus s) { result = s; });
        EXPECT_FALSE(result) << "answered inside the call";
        engine.Step(0.016f);
        return result;
    }
    // Reports a score and takes one frame for the answer. Empty means unanswered and false means
    // refused, so comparing with false also fails when the callback never ran.
    std::optional<bool> Report(long score, const std::string& id = "board") {
        std::optional<bool> result;
        services->ReportScore(score, id, [&](bool ok) { result = ok; });
        engine.Step(0.016f);
        return result;
    }

    // The provider is built last because it needs the directory's path, and it is destroyed first,
    // while the directory and the engine still exist.
    TempDir dir;
    engine::Engine engine;
    std::shared_ptr<sdk::LocalGameServicesProvider> services =
        std::make_shared<sdk::LocalGameServicesProvider>(dir.path(), "Ann");
};

TEST_F(LocalGameServicesTest, SignInNeedsTheActivatedPlatformAndThenSucceedsWithTheLocalProfile) {
    // Without Activate the sign-in is still answered, but with an error, and it leaves the user
    // signed out.
    EXPECT_EQ(SignIn(), sdk::SignInStatus::DeveloperError);
    EXPECT_FALSE(services->IsAuthenticated());
    services->Activate({});
    EXPECT_EQ(SignIn(), sdk::SignInStatus::Success);
    EXPECT_TRUE(services->IsAuthenticated());
    EXPECT_EQ(services->LocalUserName(), "Ann");
    services->SignOut();
    EXPECT_FALSE(services->IsAuthenticated());
    EXPECT_EQ(services->LocalUserName(), std::nullopt);
}

TEST_F(LocalGameServicesTest, KeepsTheBestScoreAcrossRunsAndRefusesScoresWhileSignedOut) {
    services->Activate({});
    EXPECT_EQ(Report(50), false);
    // The refused score must not have been stored either, or it would turn up as a best score
    // after signing in.
    EXPECT_EQ(services->BestScore("board"), std::nullopt);
    SignIn();
    EXPECT_EQ(Report(50), true);
    // A lower score is accepted as a report, so the answer is true, but the best stays at 50.
    EXPECT_EQ(Report(20), true);
    EXPECT_EQ(services->BestScore("board"), 50);
    EXPECT_EQ(Report(70), true);

    // A second provider on the same directory stands for the next run. It reads the stored best
    // without being activated or signed in.
    sdk::LocalGameServicesProvider nextRun(dir.path(), "Ann");
    EXPECT_EQ(nextRun.BestScore("board"), 70);
    EXPECT_EQ(nextRun.BestScore("other"), std::nullopt);
}

// Something under the leaderboard's name that does not read (here a named pipe, which would also have
// held the game waiting for a writer) is neither counted nor replaced.
TEST_F(LocalGameServicesTest, AFileThatDoesNotReadIsLeftAsItIs) {
    services->Activate({});
    SignIn();
    // The path is known before any score has been written, which lets the pipe be put in place
    // ahead of the first report.
    const std::string path = *services->LeaderboardPath("board");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(services->BestScore("board"), std::nullopt);
    // The user is signed in, so the refusal comes from the file: a best score that cannot be read
    // must not be overwritten by a possibly lower one.
    EXPECT_EQ(Report(50), false);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_TRUE(engine.log().Contains("Leaderboard file " + path + " cannot be read (" + path +
                                      " is not a regular file (it is a named pipe)); its score is not counted"));
    EXPECT_TRUE(engine.log().Contains("Leaderboard score not kept: " + path + " is left as it is"));
}

TEST_F(LocalGameServicesTest, LeaderboardIdsCannotPlaceAFileOutsideTheDataDirectory) {
    services->Activate({});
    SignIn();
    // Each id must give a file directly in the data directory, even "a/b", which would otherwise
    // name a subdirectory, and the empty id. Reading the 5 back shows that the changed name is
    // used for both writing and reading.
    for (const std::string id : {"../../escape", "/etc/passwd", "a/b", "..", ""}) {
        EXPECT_EQ(Report(5, id), true) << id;
        auto path = services->LeaderboardPath(id);
        ASSERT_TRUE(path);
        EXPECT_EQ(std::filesystem::path(*path).parent_path(), std::filesystem::path(dir.path())) << id;
        EXPECT_EQ(services->BestScore(id), 5) << id;
    }
    // Replacing the slash by an underscore alone would make these two boards share a file and mix
    // their scores.
    EXPECT_NE(services->LeaderboardPath("a/b"), services->LeaderboardPath("a_b"));
}

TEST_F(LocalGameServicesTest, HeadlessLeaderboardScreenIsWrittenToTheLog) {
    services->Activate({});
    // Shown before signing in and before any score exists, the screen still gives a line. After
    // the report of 12, the same call lists the rank, the local user's name and the score.
    services->ShowLeaderboardUI("board");
    EXPECT_TRUE(engine.log().Contains("Leaderboard board: no scores yet"));
    SignIn();
    Report(12);
    services->ShowLeaderboardUI("board");
    EXPECT_TRUE(engine.log().Contains("Leaderboard board: 1. Ann 12"));
}

TEST(SystemUserNameTest, IsNeverEmpty) { EXPECT_FALSE(sdk::SystemUserName().empty()); }

}  // namespace
