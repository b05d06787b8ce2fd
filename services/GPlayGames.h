#pragma once
// Game-services sign-in on the main screen: configures and activates the platform's game service, signs in
// at start (prompting at most once), shows the result in two labels, and offers sign-in, sign-out and the
// fed-amount leaderboard.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/GameServices.h"

class GPlayGames : public engine::Component {
public:
    engine::Ref<engine::Text> _statusText;
    engine::Ref<engine::Text> _descrText;
    engine::Ref<engine::Button> _signInButton;
    engine::Ref<engine::Button> _signOutButton;
    sdk::ClientConfiguration _clientConfiguration;

    void Start() override;
    void OnDestroy() override;

    void InitializeGPGS();
    void BasicSignInButton();
    void SignOutButton();
    void ShowLeaderBoard();
    bool IsAuthenticated();

private:
    void ConfigureGPGS();
    void SignIntoGPGS(sdk::SignInInteractivity interactivity, const sdk::ClientConfiguration& config);
    void OnSignInResult(sdk::SignInStatus result);
    void ShowStatus(const std::string& status, const std::string& description);

    int _signInHook = 0;
    int _signOutHook = 0;
};
