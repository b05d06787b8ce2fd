/*
 * Signs the player in to the game services and reports the outcome. Start configures, activates
 * and then authenticates, in that order, and hooks up the buttons that are set. The answer arrives
 * in OnSignInResult, which updates the labels and broadcasts a success. The sign-in button later
 * repeats only the authentication. On a platform the provider does not serve, Start activates
 * nothing, so calls that need the platform instance check for it first.
 */
#include "services/GPlayGames.h"

#include <exception>
#include <string>

#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Services.h"
#include "services/AnalyticsUtils.h"
#include "services/GPGSIds.h"

namespace {

sdk::IGameServicesProvider& GameServices() { return sdk::Services::GameServices(); }

constexpr const char* kNotInitialised = "The game services platform is not initialised";

}  // namespace

// The game service runs only where a provider serves the running platform (the phone's, or the desktop's
// local profile).
void GPlayGames::Start() {
    if (!GameServices().ServesPlatform(engine().application().platform)) return;
    ConfigureGPGS();
    InitializeGPGS();
    SignIntoGPGS(sdk::SignInInteractivity::CanPromptOnce, _clientConfiguration);
    if (_signInButton) _signInHook = _signInButton->onClick.AddListener([this] { BasicSignInButton(); });
    if (_signOutButton) _signOutHook = _signOutButton->onClick.AddListener([this] { SignOutButton(); });
}

void GPlayGames::OnDestroy() {
    // Without this, a button that outlives the component would call into a destroyed object. Zero
    // marks a hook as not held, so a second run removes nothing.
    if (_signInButton && _signInHook) _signInButton->onClick.RemoveListener(_signInHook);
    if (_signOutButton && _signOutHook) _signOutButton->onClick.RemoveListener(_signOutHook);
    _signInHook = _signOutHook = 0;
}

void GPlayGames::ConfigureGPGS() { _clientConfiguration = sdk::ClientConfiguration{}; }

void GPlayGames::InitializeGPGS() { GameServices().Activate(_clientConfiguration); }

// The configuration argument is ignored here; InitializeGPGS has already handed it over.
void GPlayGames::SignIntoGPGS(sdk::SignInInteractivity interactivity, const sdk::ClientConfiguration&) {
    // The answer may come after this component is gone, so the callback holds a Ref that it tests
    // before use, and not a bare `this`.
    engine::Ref<GPlayGames> self = this;
    try {
        GameServices().Authenticate(interactivity, [self](sdk::SignInStatus result) {
            if (self) self->OnSignInResult(result);
        });
    } catch (const std::exception& e) {
        // A refused sign-in comes back as a status. This branch is for exceptions thrown out of
        // the call, which are logged and go no further.
        engine::Debug::LogError(std::string("Authentication failed: ") + e.what());
    }
}

void GPlayGames::BasicSignInButton() { SignIntoGPGS(sdk::SignInInteractivity::CanPromptAlways, _clientConfiguration); }

void GPlayGames::SignOutButton() {
    if (!GameServices().HasPlatformInstance()) {
        engine::Debug::LogError(kNotInitialised);
        return;
    }
    GameServices().SignOut();
}

void GPlayGames::ShowLeaderBoard() {
    if (!GameServices().HasPlatformInstance()) {
        engine::Debug::LogError(kNotInitialised);
        return;
    }
    GameServices().ShowLeaderboardUI(GPGSIds::leaderboard_feedamount);
}

// The order matters: && keeps the second question from being asked when there is no platform
// instance.
bool GPlayGames::IsAuthenticated() { return GameServices().HasPlatformInstance() && GameServices().IsAuthenticated(); }

void GPlayGames::ShowStatus(const std::string& status, const std::string& description) {
    if (_statusText) _statusText->text = status;
    if (_descrText) _descrText->text = description;
}

// Only a success is broadcast, and only a success or a cancellation is sent to analytics; the
// other results go to the labels and the log.
void GPlayGames::OnSignInResult(sdk::SignInStatus result) {
    const std::string name = sdk::SignInStatusName(result);
    engine::Debug::Log("Authentication result: " + name);
    switch (result) {
        case sdk::SignInStatus::Success:
            // A user without a local name is greeted as "Hello User".
            ShowStatus("Successfully Authenticated", "Hello " + GameServices().LocalUserName().value_or("User"));
            AnalyticsUtils::LogEvent("GOOGLE_PLAY_auth_successful");
            Messenger::Broadcast(MessengerKeys::GooglePlayAuthOK);
            break;
        case sdk::SignInStatus::DeveloperError:
            ShowStatus("Developer Error", "A developer error occurred.");
            break;
        case sdk::SignInStatus::InternalError:
            ShowStatus("Internal Error", "An internal error occurred.");
            break;
        case sdk::SignInStatus::Canceled:
            ShowStatus("Authentication Canceled", "User canceled the authentication process.");
            AnalyticsUtils::LogEvent("GOOGLE_PLAY_auth_CANCEL");
            break;
        // A status with no case of its own is shown by name, so a new one is still reported
        // without a change here.
        default:
            ShowStatus("Failed to Authenticate", "Reason for failure: " + name);
            break;
    }
}
