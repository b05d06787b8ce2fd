// Game-services sign-in through the SDK's test double: every result, the buttons, and the platform rule.
#include <string>

#include "ServicesTestSupport.h"
#include "services/GPGSIds.h"
#include "services/GPlayGames.h"
#include "tests/support/BusRecorder.h"

namespace {

using sdk::SignInStatus;

// Builds a small sign-in screen and answers its requests by hand, so a test decides both when a
// result arrives and which one it is.
class GPlayGamesTest : public ServicesTest {
protected:
    GPlayGames& Start(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        // Set before the component is added, since its start-up decides by platform whether to
        // activate the service and hook the buttons.
        engine.application().platform = platform;
        engine::GameObject* screen = engine.CreateObject("MainScreen");
        status = engine.CreateObject("Status", &screen->transform())->AddComponent<engine::Text>();
        descr = engine.CreateObject("Descr", &screen->transform())->AddComponent<engine::Text>();
        signIn = engine.CreateObject("SignIn", &screen->transform())->AddComponent<engine::Button>();
        signOut = engine.CreateObject("SignOut", &screen->transform())->AddComponent<engine::Button>();
        auto* games = screen->AddComponent<GPlayGames>();
        // The widgets are assigned before the first frame, in which the component starts and uses
        // them. They are children of the screen and go when it is destroyed.
        games->_statusText = status;
        games->_descrText = descr;
        games->_signInButton = signIn;
        games->_signOutButton = signOut;
        Frame();
        return *games;
    }
    void Answer(SignInStatus result) {
        // Requires a request to be waiting for an answer. A failure here returns only from this
        // helper, so the calling test carries on.
        ASSERT_TRUE(gameServices->AnswerSignIn(result));
        Frame();
    }

    engine::Text* status = nullptr;
    engine::Text* descr = nullptr;
    engine::Button* signIn = nullptr;
    engine::Button* signOut = nullptr;
    BusRecorder bus{{MessengerKeys::GooglePlayAuthOK}};
};

TEST_F(GPlayGamesTest, StartActivatesThePlatformAndSignsInPromptingAtMostOnce) {
    Start();
    EXPECT_EQ(gameServices->activations, 1);
    EXPECT_EQ(gameServices->signInRequests,
              (std::vector<sdk::SignInInteractivity>{sdk::SignInInteractivity::CanPromptOnce}));
    // Signing in by button may prompt every time, because the player asked for it; the automatic
    // attempt at start-up may prompt only once.
    signIn->onClick.Invoke();
    EXPECT_EQ(gameServices->signInRequests.back(), sdk::SignInInteractivity::CanPromptAlways);
    signOut->onClick.Invoke();
    EXPECT_EQ(gameServices->signOuts, 1);
}

TEST_F(GPlayGamesTest, OnAPlatformNoProviderServesNothingIsConfiguredNorHooked) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(gameServices->activations, 0);
    EXPECT_TRUE(gameServices->signInRequests.empty());
    // With no listeners attached, pressing either button does nothing on this platform.
    EXPECT_EQ(signIn->onClick.listenerCount(), 0u);
    EXPECT_EQ(signOut->onClick.listenerCount(), 0u);
}

struct ResultCase {
    SignInStatus result;
    const char* status;
    const char* descr;
    // Must not be null, because the test reads its first character to tell whether an event is
    // expected.
    const char* analyticsEvent;  // "" for none
};

class SignInResultTest : public GPlayGamesTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(SignInResultTest, ShowsItsTextsAndReportsOnlySuccessAndCancel) {
    const ResultCase& c = GetParam();
    Start();
    Answer(c.result);
    EXPECT_EQ(status->text, c.status);
    EXPECT_EQ(descr->text, c.descr);
    EXPECT_TRUE(engine.log().Contains(std::string("Authentication result: ") + sdk::SignInStatusName(c.result)));
    const bool success = c.result == SignInStatus::Success;
    // The sign-in broadcast goes out once on success and not at all for the other results,
    // including a cancel, which is reported to analytics only.
    EXPECT_EQ(bus.Count(), success ? 1 : 0);
    if (*c.analyticsEvent) {
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].name, c.analyticsEvent);
    } else {
        EXPECT_TRUE(analytics->events.empty());
    }
}

// Success, DeveloperError, InternalError and Canceled have texts of their own. The other five
// share "Failed to Authenticate" and differ only in the status name put into the reason.
INSTANTIATE_TEST_SUITE_P(
    EveryResult, SignInResultTest,
    ::testing::Values(
        ResultCase{SignInStatus::Success, "Successfully Authenticated", "Hello Tester", "GOOGLE_PLAY_auth_successful"},
        ResultCase{SignInStatus::UiSignInRequired, "Failed to Authenticate", "Reason for failure: UiSignInRequired",
                   ""},
        ResultCase{SignInStatus::DeveloperError, "Developer Error", "A developer error occurred.", ""},
        ResultCase{SignInStatus::NetworkError, "Failed to Authenticate", "Reason for failure: NetworkError", ""},
        ResultCase{SignInStatus::InternalError, "Internal Error", "An internal error occurred.", ""},
        ResultCase{SignInStatus::Canceled, "Authentication Canceled", "User canceled the authentication process.",
                   "GOOGLE_PLAY_auth_CANCEL"},
        ResultCase{SignInStatus::AlreadyInProgress, "Failed to Authenticate", "Reason for failure: AlreadyInProgress",
                   ""},
        ResultCase{SignInStatus::Failed, "Failed to Authenticate", "Reason for failure: Failed", ""},
        ResultCase{SignInStatus::NotAuthenticated, "Failed to Authenticate", "Reason for failure: NotAuthenticated",
                   ""}),
    [](const auto& info) { return std::string(sdk::SignInStatusName(info.param.result)); });

TEST_F(GPlayGamesTest, SuccessWithoutALocalUserGreetsUser) {
    // With no name from the service the greeting falls back to "User", where the double's default
    // name gives "Hello Tester".
    gameServices->userName.reset();
    Start();
    Answer(SignInStatus::Success);
    EXPECT_EQ(descr->text, "Hello User");
}

TEST_F(GPlayGamesTest, FailingRequestIsLogged) {
    // Set before Start, whose frame makes the first sign-in request. The exception must end up in
    // the log with its message and not escape from the frame.
    gameServices->throwOnAuthenticate = "no service";
    Start();
    EXPECT_TRUE(engine.log().Contains("Authentication failed: no service"));
}

TEST_F(GPlayGamesTest, LeaderboardAndSignOutNeedThePlatformInstance) {
    GPlayGames& games = Start(engine::RuntimePlatform::LinuxPlayer);
    games.ShowLeaderBoard();
    games.SignOutButton();
    // One line for each of the two calls: both report the missing platform and return without
    // reaching the service.
    EXPECT_EQ(engine.log().Count("The game services platform is not initialised"), 2u);
    EXPECT_TRUE(gameServices->shownLeaderboards.empty());
    EXPECT_FALSE(games.IsAuthenticated());

    // The platform rule applies to start-up only: an explicit initialisation still works here, and
    // the leaderboard then opens.
    games.InitializeGPGS();
    games.ShowLeaderBoard();
    EXPECT_EQ(gameServices->shownLeaderboards, (std::vector<std::string>{GPGSIds::leaderboard_feedamount}));
}

TEST_F(GPlayGamesTest, ResultArrivingAfterTheScreenHasGoneIsDropped) {
    GPlayGames& games = Start();
    engine.Destroy(&games.gameObject());
    // Lets the destruction take effect before the answer comes. The request is still pending in
    // the double, so its result arrives for a component that no longer exists and must touch
    // neither the bus nor analytics.
    Frame();
    Answer(SignInStatus::Success);
    EXPECT_EQ(bus.Count(), 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(GPlayGamesTest, IsAuthenticatedOnlyAfterASuccessfulSignIn) {
    GPlayGames& games = Start();
    // The request made at start-up is still unanswered here, and a pending sign-in does not count
    // as authenticated.
    EXPECT_FALSE(games.IsAuthenticated());
    Answer(SignInStatus::Success);
    EXPECT_TRUE(games.IsAuthenticated());
}

}  // namespace
