#pragma once
// In-app review on the desktop: the request hands out a token on the next frame; a launch shows a small
// rating dialog and finishes without error when the player closes it. With no window the dialog is
// written to the log and closes on the next frame.
#include <memory>

#include "platform/sdk/Review.h"

namespace sdk {

class ReviewDialog;

class LocalReviewManager : public IReviewManager, public std::enable_shared_from_this<LocalReviewManager> {
public:
    std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>> RequestReviewFlow() override;
    // A token can be launched once; a second launch with it fails with ErrorLaunchingFlow.
    std::shared_ptr<ReviewOperation<NoResult>> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

private:
    int issued_ = 0;
    std::shared_ptr<ReviewDialog> dialog_;
};

class LocalReviewProvider : public IReviewProvider {
public:
    std::shared_ptr<IReviewManager> CreateReviewManager() override { return std::make_shared<LocalReviewManager>(); }
};

}  // namespace sdk
