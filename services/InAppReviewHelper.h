#pragma once
// The store's in-app review: the review information is requested when the component starts, and Show
// launches the review dialog with it. "Completed" means only that the dialog ran without an error; the
// store never says whether the player rated.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/Review.h"

class InAppReviewHelper : public engine::Component {
public:
    void Start() override;

    bool IsReviewCompleted() const { return _isReviewCompleted; }
    // Starts ShowAndReview and returns at once.
    void Show(std::function<void()> onReviewCompleted);
    // Waits for the review information (for as long as it takes), launches the dialog, and runs the
    // action once the dialog has finished without an error.
    engine::Routine ShowAndReview(std::function<void()> onReviewCompleted);

    std::shared_ptr<sdk::IReviewManager> _reviewManager;
    // Single use: a launch consumes it, whatever its outcome.
    std::shared_ptr<sdk::ReviewInfo> _playReviewInfo;
    bool _isReviewCompleted = false;

private:
    engine::Routine RequestReviewInfo();
};
