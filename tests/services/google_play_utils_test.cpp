// Leaderboard scores: sent only while signed in, with the result in the log.
#include "ServicesTestSupport.h"
#include "services/GPGSIds.h"
#include "services/GooglePlayUtils.h"
#include "tests/support/ParamName.h"

namespace {

class GooglePlayUtilsTest : public ServicesTest {};

TEST_F(GooglePlayUtilsTest, ScoreWhileSignedOutIsNotSentNorKept) {
    // Sent before signing in. The sign-in and the frame that follow would bring out a score that
    // had been queued, so the empty list shows it was dropped.
    GooglePlayUtils::LogScoreInGameService(15, GPGSIds::leaderboard_feedamount);
    gameServices->Activate({});
    gameServices->authenticated = true;
    Frame();
    EXPECT_TRUE(gameServices->reportedScores.empty());
}

struct ReportCase {
    bool succeeds;
    // The exact log text expected for this outcome.
    const char* line;
};

class GooglePlayReportTest : public GooglePlayUtilsTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(GooglePlayReportTest, SignedInScoreIsReportedAndItsResultLogged) {
    // The platform has to be active and the user signed in before the score is logged, as the
    // check happens at the moment of the call.
    gameServices->Activate({});
    gameServices->authenticated = true;
    gameServices->reportsSucceed = GetParam().succeeds;
    GooglePlayUtils::LogScoreInGameService(40, GPGSIds::leaderboard_feedamount);
    ASSERT_EQ(gameServices->reportedScores.size(), 1u);
    EXPECT_EQ(gameServices->reportedScores[0], (std::pair<long, std::string>{40, GPGSIds::leaderboard_feedamount}));
    // The score reaches the service at once, but its result comes back with the next frame; until
    // then neither outcome may be in the log.
    EXPECT_FALSE(engine.log().Contains("log to leaderboard"));
    Frame();
    EXPECT_EQ(engine.log().Count(GetParam().line), 1u);
}

INSTANTIATE_TEST_SUITE_P(Results, GooglePlayReportTest,
                         ::testing::Values(ReportCase{true, "log to leaderboard succeeded"},
                                           ReportCase{false, "log to leaderboard failed"}),
                         [](const auto& info) { return info.param.succeeds ? "Succeeds" : "Fails"; });

}  // namespace
