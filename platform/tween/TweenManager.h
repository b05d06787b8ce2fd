#pragma once
// The tweens of one engine: made on first use as an engine extension, stepped once a frame by game time
// right after the components' Update (so a paused or stopped game time holds every tween where it is).
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace tween {

class TweenManager {
public:
    explicit TweenManager(engine::Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(engine::Engine& engine) { return engine.extension<TweenManager>(); }

    // Starts a tween that moves `track` over `duration` seconds, bound to `owner`; ease OutQuad, one loop.
    Tween Add(engine::GameObject& owner, float duration, std::unique_ptr<Track> track);
    // Kills every tween bound to `owner`; returns how many were running.
    int KillTweensOf(const engine::GameObject& owner, bool complete = false);
    // Tweens not yet over (ones whose object has just gone count until the next step notices).
    size_t activeCount() const;

private:
    friend class Tween;
    void Step(double dt);
    void Advance(detail::TweenState& s, double dt);
    // The value the tween ends on, then its completion.
    void Finish(detail::TweenState& s);
    void Complete(detail::TweenState& s);
    static bool OwnerGone(const detail::TweenState& s);
    template <class F>
    void Guarded(detail::TweenState& s, F&& f);

    engine::Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace tween
