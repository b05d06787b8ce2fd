/*
 * Issues single-use review tokens and spends them on a rating dialog. Both calls return an
 * unfinished operation at once. Results known immediately are posted to the current engine's
 * dispatcher, while an opened dialog completes its operation from its own close callback.
 */
#include "platform/sdk/LocalReviewProvider.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdk/Dispatcher.h"
#include "platform/sdk/ReviewDialog.h"

namespace sdk {
namespace {

void Deliver(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(fn));
}

}  // namespace

std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>> LocalReviewManager::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation<std::shared_ptr<ReviewInfo>>>();
    auto info = std::make_shared<ReviewInfo>(ReviewInfo{"local-review-" + std::to_string(++issued_)});
    Deliver([op, info] { op->Complete(ReviewErrorCode::NoError, info); });
    return op;
}

std::shared_ptr<ReviewOperation<NoResult>> LocalReviewManager::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) {
    auto op = std::make_shared<ReviewOperation<NoResult>>();
    engine::Engine* e = engine::Engine::Current();
    if (!info || info->consumed || !e) {
        Deliver([op] { op->Complete(ReviewErrorCode::ErrorLaunchingFlow); });
        return op;
    }
    // Marked before the headless check, so a token is spent with or without a window.
    info->consumed = true;
    if (e->application().headless) {
        engine::Debug::Log("Review dialog: no window to show it in, closed");
        Deliver([op] { op->Complete(ReviewErrorCode::NoError); });
        return op;
    }
    // The manager owns the dialog and the dialog owns this callback, so a strong pointer here
    // would form a cycle.
    std::weak_ptr<LocalReviewManager> self = weak_from_this();
    dialog_ = ReviewDialog::Open(*e, [self, op](int stars) {
        engine::Debug::Log(stars > 0 ? "Review dialog: rated " + std::to_string(stars) + " of 5"
                                     : std::string("Review dialog: closed without a rating"));
        op->Complete(ReviewErrorCode::NoError);
        // Letting go comes last, once the operation already holds its result.
        if (auto m = self.lock()) m->dialog_.reset();
    });
    return op;
}

}  // namespace sdk
