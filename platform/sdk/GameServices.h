#pragma once
// The game-services SDK kind: a platform instance that is configured and activated, signs the player in,
// reports leaderboard scores and shows the leaderboard screen. Results arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Application.h"

namespace sdk {

enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

enum class SignInStatus {
    Success = 0,
    UiSignInRequired = 1,
    DeveloperError = 2,
    NetworkError = 3,
    InternalError = 4,
    Canceled = 5,
    AlreadyInProgress = 6,
    Failed = 7,
    NotAuthenticated = 8,
};

// "Success", "NetworkError", ...: the names the results are logged by.
const char* SignInStatusName(SignInStatus status);

// What the configuration builder makes with no option set.
struct ClientConfiguration {
    bool requestServerAuthCode = false;
    bool requestEmail = false;
};

class IGameServicesProvider {
public:
    virtual ~IGameServicesProvider() = default;
    // Whether this provider serves the game on that platform.
    virtual bool ServesPlatform(engine::RuntimePlatform platform) const = 0;
    // Initialises the platform instance with the configuration and makes it the active social service.
    virtual void Activate(const ClientConfiguration& configuration) = 0;
    virtual bool HasPlatformInstance() const = 0;

    // May throw when the request cannot even be made.
    virtual void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's name; empty when the platform has no local user.
    virtual std::optional<std::string> LocalUserName() const = 0;

    virtual void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool)> onDone) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace sdk
