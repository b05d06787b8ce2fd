// The built program under a file-size limit (ulimit -f) smaller than its save: the save that would pass it
// fails and says why, the previous save stays, and the game plays on to its end.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace {

const std::map<std::string, std::string> kHeadless = {{"DRAGONEGG_ASSETS", ""}};

apptest::ChildRun Play(const TempDir& dir, const std::string& script) {
    apptest::WriteText(dir.File("script.txt"), script);
    return apptest::RunChild({DRAGONEGG_PROGRAM, "--headless", "--script", dir.File("script.txt"), "--data-dir",
                              dir.File("data"), "--now", "1797971584"},
                             kHeadless);
}

// The soft limit for what runs while it lives (the child inherits it at its fork); the hard one stays, so
// the limit can be lifted again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

}  // namespace

TEST(FileSizeLimitTest, ASaveThatWouldPassTheLimitFailsAndTheGamePlaysOn) {
    TempDir dir("fsize");
    ASSERT_EQ(Play(dir, "frames 2\nquit\n").exitCode(), 0);
    const std::string saved = apptest::ReadText(apptest::SavePath(dir.File("data")));
    ASSERT_GT(saved.size(), 2048u);

    std::string taps;
    for (int i = 0; i < 70; ++i) taps += "tap-object PlayerEgg\nwait 1\n";
    apptest::ChildRun run;
    {
        FileSizeLimit limit(saved.size() / 2);
        run = Play(dir, taps + "quit\n");
    }
    ASSERT_TRUE(run.exited()) << "the program was killed at the limit";
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(run.count("Log event MAIN_on_egg_tapped"), 70);
    EXPECT_GE(run.count("The game could not be saved"), 3);  // two timed saves and the quit's
    EXPECT_GE(run.find("too large"), 0) << "the reason";
    EXPECT_EQ(apptest::ReadText(apptest::SavePath(dir.File("data"))), saved);
}
