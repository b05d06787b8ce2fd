#pragma once
// The in-app review SDK kind: a review manager requests the review flow (a single-use token) and
// launches it; both are operations that finish later, on the main thread, with an error code.
#include <memory>
#include <string>

namespace sdk {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

const char* ReviewErrorCodeName(ReviewErrorCode code);

// The token a request hands out and a launch consumes.
struct ReviewInfo {
    std::string token;
    bool consumed = false;
};

// An operation in flight: polled once a frame until isDone.
template <class Result>
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    Result result{};

    void Complete(ReviewErrorCode code, Result value = {}) {
        error = code;
        result = std::move(value);
        isDone = true;
    }
};

struct NoResult {};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual std::shared_ptr<ReviewOperation<std::shared_ptr<ReviewInfo>>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation<NoResult>> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

class IReviewProvider {
public:
    virtual ~IReviewProvider() = default;
    virtual std::shared_ptr<IReviewManager> CreateReviewManager() = 0;
};

}  // namespace sdk
