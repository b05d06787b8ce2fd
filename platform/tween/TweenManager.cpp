#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/tween/TweenState.h"

namespace tween {
namespace {

// Frame times summed in floating point land a hair either side of a loop's end; a frame that ends within
// this much of it ends the loop, so a one-second tween stepped at 60 frames a second ends on frame 60.
constexpr double kEndSlack = 1e-6;

}  // namespace

TweenManager::TweenManager(engine::Engine& engine) : engine_(engine) {
    engine.AddFrameHook(engine::FramePhase::AfterUpdate, [this](float dt) { Step(dt); });
}

TweenManager::~TweenManager() {
    // Handles may outlive the engine; they must find their tweens over.
    for (auto& s : tweens_) {
        s->over = true;
        s->track.reset();
        s->onComplete = nullptr;
    }
}

Tween TweenManager::Add(engine::GameObject& owner, float duration, std::unique_ptr<Track> track) {
    auto s = std::make_shared<detail::TweenState>();
    s->manager = this;
    s->owner = &owner;
    s->ownerToken = owner.token();
    s->track = std::move(track);
    s->duration = duration > 0 ? duration : 0;  // NaN too
    s->madeInFrame = engine_.time().frameCount;
    tweens_.push_back(s);
    return Tween(std::move(s));
}

int TweenManager::KillTweensOf(const engine::GameObject& owner, bool complete) {
    int killed = 0;
    // By index: a completion may start new tweens on the same object, which this call leaves running.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = tweens_[i];
        if (s->over || s->owner != &owner || OwnerGone(*s)) continue;
        ++killed;
        if (complete)
            Complete(*s);
        else
            s->over = true;
    }
    return killed;
}

size_t TweenManager::activeCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->over; }));
}

bool TweenManager::OwnerGone(const detail::TweenState& s) {
    if (!s.ownerToken->alive || s.owner->destroyPending()) return true;
    return s.linkToken && !s.linkToken->alive;
}

template <class F>
void TweenManager::Guarded(detail::TweenState& s, F&& f) {
    try {
        f();
        return;
    } catch (const std::exception& e) {
        engine_.log().Exception("tween on " + s.owner->name() + ": " + e.what());
    } catch (...) {
        engine_.log().Exception("tween on " + s.owner->name() + ": unknown failure");
    }
    // A tween that failed once would fail every frame.
    s.over = true;
}

void TweenManager::Step(double dt) {
    if (!(dt > 0)) dt = 0;  // a broken frame time must not leave a tween stuck on NaN
    const int64_t frame = engine_.time().frameCount;
    // Over the list as it stood: tweens started by a completion begin next frame. A state is reached through
    // its own shared pointer, which stays put while the list grows.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenState& s = *tweens_[i];
        if (s.over) continue;
        if (OwnerGone(s)) {
            s.over = true;  // silently: nothing is called on an object that is going
            continue;
        }
        if (s.madeInFrame == frame) continue;  // this frame's time passed before the tween existed
        Guarded(s, [&] { Advance(s, dt); });
    }
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenState>& s) {
        if (!s->over) return false;
        s->track.reset();
        s->onComplete = nullptr;
        return true;
    });
}

void TweenManager::Advance(detail::TweenState& s, double dt) {
    if (s.delay > 0) {
        s.delay -= dt;
        if (s.delay > 0) return;
        dt = -s.delay;  // the part of the frame after the delay
        s.delay = 0;
    }
    if (!s.started) {
        s.started = true;
        s.track->Capture();
    }
    if (s.duration <= 0) {
        if (s.loops >= 0) return Finish(s);
        s.track->Apply(1);  // an endless tween of no length sits on its end value
        return;
    }
    s.position += dt;
    if (s.position + kEndSlack >= s.duration) {
        const auto ended = static_cast<long long>(std::floor((s.position + kEndSlack) / s.duration));
        if (s.loops >= 0 && s.loopsDone + ended >= s.loops) {
            s.loopsDone = s.loops;
            return Finish(s);
        }
        s.loopsDone += ended;
        s.position = std::max(0.0, s.position - double(ended) * s.duration);
    }
    const bool backwards = s.loopType == LoopType::Yoyo && s.loopsDone % 2 == 1;
    const float t = float(s.position / s.duration);
    s.track->Apply(Evaluate(s.ease, backwards ? 1 - t : t));
}

void TweenManager::Finish(detail::TweenState& s) {
    // A yoyo of an even count of loops ends back where it started.
    const bool atStart = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
    s.over = true;
    s.complete = true;
    s.track->Apply(atStart ? 0.0f : 1.0f);
    if (auto done = std::move(s.onComplete)) {
        s.onComplete = nullptr;
        done();
    }
}

void TweenManager::Complete(detail::TweenState& s) {
    Guarded(s, [&] {
        if (!s.started) {
            s.started = true;
            s.track->Capture();
        }
        if (s.loops > 0) s.loopsDone = s.loops;
        Finish(s);
    });
}

}  // namespace tween
