/*
 * Runs the store review as two coroutines that meet in _playReviewInfo. Start begins the request,
 * which creates the manager and fills that field on success. Show begins the second coroutine,
 * which waits for the field, launches the dialog and empties the field when the dialog is done.
 */
#include "services/InAppReviewHelper.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The waits below are named rather than written inside co_await: g++ 12 destroys a braced temporary in a
// co_await expression twice when it holds a capture with a destructor (a shared_ptr here).

}  // namespace

void InAppReviewHelper::Start() { StartCoroutine(RequestReviewInfo()); }

engine::Routine InAppReviewHelper::RequestReviewInfo() {
    engine::Debug::Log("@@ InAppReviewHelper START");
    _reviewManager = sdk::Services::Review().CreateReviewManager();
    auto request = _reviewManager->RequestReviewFlow();
    // The condition holds its own reference to the request, which is polled until the store marks
    // it done.
    engine::WaitUntil requested{[request] { return request->isDone; }};
    co_await std::move(requested);
    // On an error _playReviewInfo stays null, which the wait in ShowAndReview treats as not
    // informed yet.
    if (request->error != sdk::ReviewErrorCode::NoError) {
        engine::Debug::Log("@@ _playReviewInfo BREAK - still null");
        co_return;
    }
    _playReviewInfo = request->result;
    engine::Debug::Log("@@ _playReviewInfo: get some info");
    co_await engine::NextFrame{};
}

void InAppReviewHelper::Show(std::function<void()> onReviewCompleted) {
    StartCoroutine(ShowAndReview(std::move(onReviewCompleted)));
}

engine::Routine InAppReviewHelper::ShowAndReview(std::function<void()> onReviewCompleted) {
    engine::Debug::Log("@@ Show InAppReview 2");
    // This wait covers the manager too: RequestReviewInfo creates _reviewManager before it fills
    // _playReviewInfo.
    engine::WaitUntil informed{[this] { return _playReviewInfo != nullptr; }};
    co_await std::move(informed);
    engine::Debug::Log(std::string("@@ ReviewManager state: ") + TrueFalse(_reviewManager != nullptr));
    auto launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    engine::Debug::Log(std::string("@@ 1 Review status: ") + sdk::ReviewErrorCodeName(launch->error) +
                       ", Review shown: " + TrueFalse(launch->isDone));
    engine::WaitUntil launched{[launch] { return launch->isDone; }};
    co_await std::move(launched);
    // Emptied before the error check, so that a failed launch uses the information up as well.
    _playReviewInfo = nullptr;
    if (launch->error != sdk::ReviewErrorCode::NoError) co_return;
    // Set before the action runs, so that an action asking IsReviewCompleted already gets true.
    _isReviewCompleted = true;
    engine::Debug::Log(std::string("@@ 2 Review status: ") + sdk::ReviewErrorCodeName(sdk::ReviewErrorCode::NoError) +
                       ", Review shown: " + TrueFalse(launch->isDone));
    engine::Debug::Log("@@ run in review complete action");
    if (onReviewCompleted) onReviewCompleted();
}
