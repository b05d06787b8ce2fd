#pragma once
// Routines: C++20 coroutines that run on a component in game time.
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();   // runs the nested routine to its end
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started, and is resumed by the engine after the
// frame's updates, never in the frame in which it started waiting.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};
// g++ 12 destroys twice a lambda temporary inside a co_await operand when the lambda holds a copy of
// something with a destructor (a shared_ptr, a string). Capture by reference or `this`, or name the wait first:
//   WaitUntil ready{[p] { return p->done; }};
//   co_await std::move(ready);
struct WaitUntil {
    std::function<bool()> condition;
};

// What the innermost running routine of one started routine waits for.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, Until } wait = Wait::None;
    double resumeAt = 0;
    int64_t waitFrame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;
    bool done = false;
    // Set by the engine before each resume, so waits know the clock.
    double now = 0;
    int64_t frame = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto& p = h.promise();
                    if (p.continuation) return p.continuation;
                    if (p.state) p.state->done = true;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend;
        struct Nested;
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitUntil w);
        Nested await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    friend struct promise_type;
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

struct Routine::promise_type::Suspend {
    RoutineState::Wait kind;
    float seconds;
    std::function<bool()> condition;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) {
        RoutineState* s = h.promise().state;
        s->wait = kind;
        s->resumeAt = s->now + seconds;
        s->waitFrame = s->frame;
        s->condition = std::move(condition);
        s->leaf = h;
    }
    void await_resume() noexcept {}
};

struct Routine::promise_type::Nested {
    Routine child;
    bool await_ready() noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
        auto& cp = child.handle_.promise();
        cp.state = parent.promise().state;
        cp.continuation = parent;
        cp.state->leaf = child.handle_;
        return child.handle_;
    }
    void await_resume() {
        if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
    }
};

inline Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    return Suspend{RoutineState::Wait::Seconds, w.seconds, {}};
}
inline Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    return Suspend{RoutineState::Wait::Frame, 0, {}};
}
inline Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    return Suspend{RoutineState::Wait::Until, 0, std::move(w.condition)};
}
inline Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& child) {
    return Nested{std::move(child)};
}

struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
