#pragma once
// A scripted game-services SDK for tests: the test answers each sign-in with any result, and sees every
// score report and leaderboard request.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/GameServices.h"

namespace sdk::testing {

class FakeGameServicesProvider : public IGameServicesProvider {
public:
    bool ServesPlatform(engine::RuntimePlatform platform) const override { return served.count(platform) != 0; }
    void Activate(const ClientConfiguration& configuration) override;
    bool HasPlatformInstance() const override { return activations > 0; }
    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onResult) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return HasPlatformInstance() && authenticated; }
    std::optional<std::string> LocalUserName() const override { return userName; }
    void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool)> onDone) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override { shownLeaderboards.push_back(leaderboardId); }

    // Answers the oldest sign-in waiting for one; the answer reaches the game with the next frame.
    // Success also signs the player in. False when no sign-in is waiting.
    bool AnswerSignIn(SignInStatus status);

    std::set<engine::RuntimePlatform> served{engine::RuntimePlatform::Android};
    int activations = 0;
    std::vector<SignInInteractivity> signInRequests;
    std::optional<std::string> throwOnAuthenticate;  // the failure's message
    bool authenticated = false;
    std::optional<std::string> userName = std::string("Tester");
    int signOuts = 0;
    bool reportsSucceed = true;
    std::vector<std::pair<long, std::string>> reportedScores;
    std::vector<std::string> shownLeaderboards;

private:
    std::vector<std::function<void(SignInStatus)>> waiting_;
};

}  // namespace sdk::testing
