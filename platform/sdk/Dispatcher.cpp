#include "platform/sdk/Dispatcher.h"

#include <exception>
#include <string>

#include "platform/engine/Engine.h"

namespace sdk {

Dispatcher& Dispatcher::Of(engine::Engine& engine) {
    if (auto* d = engine.FindObjectOfType<Dispatcher>()) return *d;
    engine::GameObject* obj = engine.CreateObject("SdkDispatcher");
    engine.DontDestroyOnLoad(obj);
    return *obj->AddComponent<Dispatcher>();
}

void Dispatcher::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(fn));
}

void Dispatcher::PostAfter(float seconds, std::function<void()> fn) { Invoke(std::move(fn), seconds); }

void Dispatcher::AddTicker(std::weak_ptr<void> owner, std::function<void(float dt)> tick) {
    tickers_.push_back({std::move(owner), std::move(tick)});
}

// One failing handler must not take the rest of the frame's notifications with it.
void Dispatcher::Deliver(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine().log().Exception(std::string("SDK notification: ") + e.what());
    }
}

void Dispatcher::Update() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(inbox_);
    }
    // Callbacks posted while these run wait for the next frame, so a handler never re-enters itself.
    for (auto& fn : due) Deliver(fn);

    std::erase_if(tickers_, [](const Ticker& t) { return t.owner.expired(); });
    const float dt = engine().time().deltaTime;
    auto snapshot = tickers_;
    for (auto& t : snapshot)
        if (!t.owner.expired()) t.tick(dt);
}

}  // namespace sdk
