#pragma once
// Hands SDK notifications to the game on the main thread, from the engine's frame.
//
// Every callback a provider raises goes through here: Post delivers it in the update phase of the next
// frame that runs (never inside the call that caused it), PostAfter once that much game time has passed.
// Post may be called from any thread; the rest of the class belongs to the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Engine;
}

namespace sdk {

class Dispatcher : public engine::Component {
public:
    // The engine's dispatcher, made on first use on an object that survives scene loads.
    static Dispatcher& Of(engine::Engine& engine);

    void Post(std::function<void()> fn);
    void PostAfter(float seconds, std::function<void()> fn);
    // Called every frame with the frame's time, until the owner's token dies; for countdowns on screen.
    void AddTicker(std::weak_ptr<void> owner, std::function<void(float dt)> tick);

    void Update() override;

private:
    void Deliver(const std::function<void()>& fn);

    struct Ticker {
        std::weak_ptr<void> owner;
        std::function<void(float)> tick;
    };
    std::mutex mutex_;
    std::vector<std::function<void()>> inbox_;
    std::vector<Ticker> tickers_;
};

}  // namespace sdk
