#pragma once
// A tween: moves one value of an object from where it is when the tween starts to an end value over a
// duration, along an ease, optionally looping, and reports its completion.
//
//   tween::ScaleTo(icon->transform(), 1.5f, 1.0f).SetLoops(-1, tween::LoopType::Yoyo);
//   tween::ScaleTo(popup->transform(), 0.0f, 0.3f).OnComplete([this] { engine().Destroy(&gameObject()); });
//
// A tween belongs to a game object (the one whose value it moves) and dies with it, silently: once the
// object is destroyed (or its destruction is requested) the tween is dropped without calling anything.
// It is stepped by the engine's game time once a frame, after the components' Update, starting with the
// frame after the one it was made in; its start value is read at that first step. It keeps running while
// its object is inactive.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace engine {
class Object;
}

namespace tween {

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop plays backwards: there and back
};

// What a tween moves. Capture reads the start value at the tween's first step; Apply writes the value
// at eased progress t (0 the start value, 1 the end value; the Back eases go a little past either).
class Track {
public:
    virtual ~Track() = default;
    virtual void Capture() = 0;
    virtual void Apply(float t) = 0;
};

namespace detail {
struct TweenState;
}

// A handle on a tween. Holding one does not keep the tween running; once the tween is over the setters and
// Kill do nothing and the queries still answer. The setters return the handle so they chain.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease);
    // count loops in all; -1 loops for ever (until killed or the object goes). A count of 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds of game time before the tween starts (and reads its start value).
    Tween SetDelay(float seconds);
    // Called once, when the last loop ends or on Kill(true); never for a tween killed without completing,
    // nor once its object is gone.
    Tween OnComplete(std::function<void()> fn);
    // Ends the tween also when `other` is destroyed: the component whose `this` the callbacks hold.
    Tween SetLink(const engine::Object& other);

    // Stops the tween. complete: first puts the value where the tween would end and calls its completion
    // (an endless tween ends on its end value).
    void Kill(bool complete = false);

    // True until the tween completes or is killed, or its object goes.
    bool IsActive() const;
    // True once the tween has run all its loops or was killed completing.
    bool IsComplete() const;
    // Loops finished so far.
    long long CompletedLoops() const;

private:
    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace tween
