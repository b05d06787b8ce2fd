#pragma once
// A scripted in-app review SDK for tests: the test ends each request and launch with the error code it
// wants, whenever it wants.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Review.h"

namespace sdk::testing {

class FakeReviewManager : public IReviewManager {
public:
    std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation<NoResult>> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

    // End the newest request / launch still running; false when there is none.
    bool FinishRequest(ReviewErrorCode code);
    bool FinishLaunch(ReviewErrorCode code);

    std::vector<std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>>> requests;
    std::vector<std::shared_ptr<ReviewOperation<NoResult>>> launches;
    std::vector<std::shared_ptr<ReviewInfo>> launchedWith;
};

class FakeReviewProvider : public IReviewProvider {
public:
    std::shared_ptr<IReviewManager> CreateReviewManager() override {
        ++managersCreated;
        return manager;
    }

    std::shared_ptr<FakeReviewManager> manager = std::make_shared<FakeReviewManager>();
    int managersCreated = 0;
};

}  // namespace sdk::testing
