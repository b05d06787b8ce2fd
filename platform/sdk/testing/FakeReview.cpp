/*
 * Hands each caller a pending operation and keeps a second reference to it, so that a test can
 * complete it later with the matching Finish call.
 */
#include "platform/sdk/testing/FakeReview.h"

namespace sdk::testing {

std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>> FakeReviewManager::RequestReviewFlow() {
    return requests.emplace_back(std::make_shared<ReviewOperation<std::shared_ptr<ReviewInfo>>>());
}

std::shared_ptr<ReviewOperation<NoResult>> FakeReviewManager::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) {
    launchedWith.push_back(std::move(info));
    return launches.emplace_back(std::make_shared<ReviewOperation<NoResult>>());
}

bool FakeReviewManager::FinishRequest(ReviewErrorCode code) {
    // Finished operations stay in the list, so the search skips them: with three requests of which
    // the last is done, the second is completed.
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if ((*it)->isDone) continue;
        std::shared_ptr<ReviewInfo> info;
        // On an error code the operation completes with a null info.
        if (code == ReviewErrorCode::NoError) info = std::make_shared<ReviewInfo>(ReviewInfo{"fake-token"});
        (*it)->Complete(code, info);
        return true;
    }
    return false;
}

bool FakeReviewManager::FinishLaunch(ReviewErrorCode code) {
    for (auto it = launches.rbegin(); it != launches.rend(); ++it) {
        if ((*it)->isDone) continue;
        (*it)->Complete(code);
        return true;
    }
    return false;
}

}  // namespace sdk::testing
