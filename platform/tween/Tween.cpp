/*
 * The setters write straight into the state the manager steps, so a change shows at the tween's
 * next step. On an empty handle or a finished tween they change nothing, yet still return a
 * handle, so a chain never breaks.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace tween {

Tween Tween::SetEase(Ease ease) {
    if (state_ && !state_->over) state_->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (state_ && !state_->over) {
        // Normalised so the stepping code meets only -1 or a positive count: -5 is stored as -1,
        // and 0 as 1.
        state_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        state_->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    // Once the tween has started a delay would freeze it halfway; it only means something before.
    if (state_ && !state_->over && !state_->started) state_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
    if (state_ && !state_->over) state_->onComplete = std::move(fn);
    return *this;
}

Tween Tween::SetLink(const engine::Object& other) {
    if (state_ && !state_->over) state_->linkToken = other.token();
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_ || state_->over) return;
    // With the owner or linked object gone, even a completing kill just marks the tween over,
    // since applying the end value would write to a dead object.
    if (complete && !TweenManager::OwnerGone(*state_))
        state_->manager->Complete(*state_);
    else
        state_->over = true;
}

bool Tween::IsActive() const { return state_ && !state_->over && !TweenManager::OwnerGone(*state_); }

bool Tween::IsComplete() const { return state_ && state_->complete; }

long long Tween::CompletedLoops() const { return state_ ? state_->loopsDone : 0; }

}  // namespace tween
