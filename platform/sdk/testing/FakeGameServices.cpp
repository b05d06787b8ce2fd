/*
 * Stands in for a sign-in and score service under a test's control. Sign-in callbacks wait in a
 * queue until the test answers them, oldest first, while score reports are answered without being
 * asked. Both replies travel through the dispatcher.
 */
#include "platform/sdk/testing/FakeGameServices.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/sdk/Dispatcher.h"

namespace sdk::testing {
namespace {

void Deliver(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(fn));
}

}  // namespace

void FakeGameServicesProvider::Activate(const ClientConfiguration&) { ++activations; }

void FakeGameServicesProvider::Authenticate(SignInInteractivity interactivity,
                                            std::function<void(SignInStatus)> onResult) {
    // Thrown before anything is recorded, so a failed call leaves no request and no waiting
    // callback.
    if (throwOnAuthenticate) throw std::runtime_error(*throwOnAuthenticate);
    signInRequests.push_back(interactivity);
    waiting_.push_back(std::move(onResult));
}

bool FakeGameServicesProvider::AnswerSignIn(SignInStatus status) {
    if (waiting_.empty()) return false;
    auto onResult = std::move(waiting_.front());
    // Removed before delivery, so a second answer in the same frame goes to the next request.
    waiting_.erase(waiting_.begin());
    Deliver([this, status, onResult = std::move(onResult)] {
        // Set first, so the callback already sees the new state.
        if (status == SignInStatus::Success) authenticated = true;
        if (onResult) onResult(status);
    });
    return true;
}

void FakeGameServicesProvider::SignOut() {
    ++signOuts;
    authenticated = false;
}

void FakeGameServicesProvider::ReportScore(long score, const std::string& leaderboardId,
                                           std::function<void(bool)> onDone) {
    reportedScores.emplace_back(score, leaderboardId);
    // The outcome is fixed when the score is reported; changing the flag later does not affect it.
    Deliver([ok = reportsSucceed, onDone = std::move(onDone)] {
        if (onDone) onDone(ok);
    });
}

}  // namespace sdk::testing
