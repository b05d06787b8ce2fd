/*
 * Calls a list of callbacks and ties each one's life to the Connection handed back for it. Connect
 * stores a shared slot, and the Connection holds a closure that marks the slot dead and removes
 * it. Emit walks a copy of the list, so callbacks may connect or disconnect while it runs.
 * Discarding the returned Connection disconnects at once.
 */
#pragma once
// A list of callbacks; connecting returns a Connection that disconnects when it goes out of scope.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    // A moved-from std::function may still hold its target, so it is cleared to leave one owner of
    // the disconnect.
    Connection(Connection&& o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    ~Connection() { disconnect(); }
    void disconnect() {
        if (disconnect_) disconnect_();
        disconnect_ = nullptr;
    }
    bool connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    Connection Connect(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
        slots_->push_back(slot);
        // Weak references let a Connection outlive its Signal; disconnecting then does nothing.
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> list = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([list, weakSlot] {
            auto l = list.lock();
            auto s = weakSlot.lock();
            if (!l || !s) return;
            // An emit already under way still has the slot in its copy, and this flag makes it
            // skip the call.
            s->live = false;
            std::erase(*l, s);
        });
    }
    // Callbacks connected during the emit are not called by it.
    void Emit(Args... args) {
        auto snapshot = *slots_;
        for (auto& s : snapshot)
            if (s->live) s->fn(args...);
    }
    size_t size() const { return slots_->size(); }

private:
    struct Slot {
        std::function<void(Args...)> fn;
        bool live;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
};

}  // namespace engine
