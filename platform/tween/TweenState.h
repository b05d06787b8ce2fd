#pragma once
// The manager's record of one tween, shared by the library's own sources (not part of its surface).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace tween {
class TweenManager;
}

namespace tween::detail {

struct TweenState {
    TweenManager* manager = nullptr;
    // The object is read only while its token says it lives; holding the token (not the object) is what
    // makes that check free of reference counting every frame.
    engine::GameObject* owner = nullptr;
    std::shared_ptr<engine::LifeToken> ownerToken;
    std::shared_ptr<engine::LifeToken> linkToken;  // empty when not linked

    std::unique_ptr<Track> track;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 for ever
    double duration = 0;
    double delay = 0;     // seconds still to wait before starting
    double position = 0;  // seconds into the current loop
    long long loopsDone = 0;
    int64_t madeInFrame = 0;
    bool started = false;   // the start value has been read
    bool over = false;      // completed or killed: never stepped again
    bool complete = false;  // ran to its end (or was killed completing)
};

}  // namespace tween::detail
