// The review flow through the review SDK's test double: logs, waiting, success and failure.
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/InAppReviewHelper.h"

namespace {

using sdk::ReviewErrorCode;

// Drives the review helper frame by frame against a fake review manager, whose request and launch
// stay pending until a test finishes them with a chosen error code. Starting the helper sends the
// request for information; a show then needs that information before it can launch the dialog, and
// the caller's action has to wait for the dialog's end. After each finished step the test runs a
// frame so that the helper can notice the result. The launches recorded by the fake, a counter in
// the action and the engine's log are the evidence.
class InAppReviewTest : public ServicesTest {
protected:
    InAppReviewHelper& Start() {
        auto* helper = engine.CreateObject("Context")->AddComponent<InAppReviewHelper>();
        // By the end of this frame the helper has sent its request, so a test can finish it right
        // away.
        Frame();
        return *helper;
    }
    sdk::testing::FakeReviewManager& manager() { return *review->manager; }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto& l : engine.log().lines()) out.push_back(l.text);
        return out;
    }
};

TEST_F(InAppReviewTest, CompletedReviewRunsTheActionOnceTheDialogHasEnded) {
    InAppReviewHelper& helper = Start();
    ASSERT_EQ(manager().requests.size(), 1u);
    manager().FinishRequest(ReviewErrorCode::NoError);
    Frame();
    int completed = 0;
    helper.Show([&] { ++completed; });
    Frame();
    ASSERT_EQ(manager().launches.size(), 1u);
    EXPECT_EQ(manager().launchedWith[0]->token, "fake-token");
    // An extra frame with the dialog still open: a launch that has merely begun must not count as
    // a completed review.
    Frame();
    EXPECT_EQ(completed, 0) << "runs only when the dialog has ended";
    manager().FinishLaunch(ReviewErrorCode::NoError);
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(helper.IsReviewCompleted());
    EXPECT_EQ(helper._playReviewInfo, nullptr);
    // The whole log is compared, so an extra, missing or reordered line fails too.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "@@ InAppReviewHelper START", "@@ _playReviewInfo: get some info", "@@ Show InAppReview 2",
                           "@@ ReviewManager state: True", "@@ 1 Review status: NoError, Review shown: False",
                           "@@ 2 Review status: NoError, Review shown: True", "@@ run in review complete action"}));
}

TEST_F(InAppReviewTest, ShowBeforeTheInformationArrivesWaitsForIt) {
    InAppReviewHelper& helper = Start();
    int completed = 0;
    helper.Show([&] { ++completed; });
    // The request is still pending, so however many frames pass there is nothing to launch with.
    Run(5.0);
    EXPECT_TRUE(manager().launches.empty());
    manager().FinishRequest(ReviewErrorCode::NoError);
    // Two frames, so that the helper can take in the result and the waiting show can then launch.
    Frame();
    Frame();
    ASSERT_EQ(manager().launches.size(), 1u);
    manager().FinishLaunch(ReviewErrorCode::NoError);
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(InAppReviewTest, LaunchErrorLeavesTheReviewIncompleteAndASecondShowWaitsForever) {
    InAppReviewHelper& helper = Start();
    manager().FinishRequest(ReviewErrorCode::NoError);
    Frame();
    int completed = 0;
    helper.Show([&] { ++completed; });
    Frame();
    manager().FinishLaunch(ReviewErrorCode::ErrorLaunchingFlow);
    Frame();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(helper.IsReviewCompleted());
    EXPECT_FALSE(engine.log().Contains("@@ run in review complete action"));

    // The failed launch has used up the information, so this show finds none: the launch count
    // stays at the 1 from the first show, and neither action runs.
    helper.Show([&] { ++completed; });
    Run(5.0);
    EXPECT_EQ(manager().launches.size(), 1u) << "the information was single-use";
    EXPECT_EQ(completed, 0);
}

TEST_F(InAppReviewTest, FailedRequestLeavesNoInformationAndShowNeverLaunches) {
    InAppReviewHelper& helper = Start();
    manager().FinishRequest(ReviewErrorCode::PlayStoreNotFound);
    Frame();
    EXPECT_TRUE(engine.log().Contains("@@ _playReviewInfo BREAK - still null"));
    helper.Show([] {});
    Run(2.0);
    EXPECT_TRUE(manager().launches.empty());
}

TEST_F(InAppReviewTest, SecondShowAfterACompletedReviewNeverRunsItsAction) {
    InAppReviewHelper& helper = Start();
    manager().FinishRequest(ReviewErrorCode::NoError);
    Frame();
    // A null action is accepted: the review still completes, with nothing to run at its end.
    helper.Show(nullptr);
    Frame();
    manager().FinishLaunch(ReviewErrorCode::NoError);
    Frame();
    ASSERT_TRUE(helper.IsReviewCompleted());
    int completed = 0;
    // The completed state left by the first review must not make this action run at once.
    helper.Show([&] { ++completed; });
    Run(2.0);
    EXPECT_EQ(completed, 0);
}

}  // namespace
