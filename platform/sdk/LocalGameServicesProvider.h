#pragma once
// Game services on the desktop: the player signs in with a local profile (the system user's name, or the
// one given), and each leaderboard keeps the player's best score in a JSON file in the data directory.
// The leaderboard screen is an in-game overlay; with no window it is written to the log.
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/GameServices.h"

namespace sdk {

class LeaderboardOverlay;

class LocalGameServicesProvider : public IGameServicesProvider,
                                  public std::enable_shared_from_this<LocalGameServicesProvider> {
public:
    // An empty name means the system user's.
    explicit LocalGameServicesProvider(std::string dataDir, std::string playerName = "");

    bool ServesPlatform(engine::RuntimePlatform) const override { return true; }
    void Activate(const ClientConfiguration& configuration) override { active_ = true; }
    bool HasPlatformInstance() const override { return active_; }
    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onResult) override;
    void SignOut() override { signedIn_ = false; }
    bool IsAuthenticated() const override { return active_ && signedIn_; }
    std::optional<std::string> LocalUserName() const override;
    void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool)> onDone) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // The best score kept for the leaderboard; empty when none has been reported.
    std::optional<long> BestScore(const std::string& leaderboardId) const;
    // The file the leaderboard lives in; empty without a data directory.
    std::optional<std::string> LeaderboardPath(const std::string& leaderboardId) const;

private:
    bool StoreBest(long score, const std::string& leaderboardId);

    std::string dataDir_;
    std::string playerName_;
    bool active_ = false;
    bool signedIn_ = false;
    bool signingIn_ = false;
    std::shared_ptr<LeaderboardOverlay> overlay_;
};

// The name of the user running the game, as the system knows it; "Player" when it does not.
std::string SystemUserName();

}  // namespace sdk
