// The engine's routine and timer scheduling.
#include <exception>

#include "platform/engine/EngineInternal.h"

namespace engine {

namespace {

bool OwnerLive(const std::shared_ptr<const LifeToken>& t) { return t && t->alive; }

// An exception_ptr can only be read by rethrowing it, so e must not be null. Anything not derived
// from std::exception becomes "unknown failure".
std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

// The routine's first stretch runs inside this call, up to its first suspension. One that finishes
// or throws there is only marked stopped and stays listed until runRoutines sweeps. An empty
// routine yields a default id.
RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine) return {};
    auto r = std::make_unique<RunningRoutine>();
    r->id = RoutineId{nextRoutineId_++};
    r->owner = owner;
    r->token = owner->token();
    r->root = routine.release();
    // The promise keeps a pointer into this record, which holds because the record sits on the
    // heap and stays put when routines_ grows.
    r->root.promise().state = &r->state;
    r->state.leaf = r->root;
    r->state.now = time_.time;
    r->state.frame = time_.frameCount;
    RunningRoutine* raw = r.get();
    routines_.push_back(std::move(r));
    raw->state.leaf.resume();
    if (raw->root.promise().error) {
        log_.Exception("routine of " + owner->name() + ": " + Describe(raw->root.promise().error));
        raw->stopped = true;
    }
    if (raw->state.done) raw->stopped = true;
    return raw->id;
}

// Marks without destroying, so a routine may stop itself while its own frame is still executing.
void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Engine::StopRoutines(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) r->stopped = true;
}

size_t Engine::runningRoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += r->stopped ? 0 : 1;
    return n;
}

// The frame test is strict: with waitFrame 10, frame 10 is too early and 11 passes. An Until wait
// without a condition is due at once.
static bool Due(const RoutineState& s, double now, int64_t frame) {
    if (frame <= s.waitFrame) return false;
    switch (s.wait) {
        case RoutineState::Wait::Seconds:
            return now >= s.resumeAt;
        case RoutineState::Wait::Until:
            return !s.condition || s.condition();
        default:
            return true;
    }
}

void Engine::runRoutines() {
    // Routines started during the loop have already run their first stretch, so they wait for the
    // next call.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        // Must precede any use of r->owner, which may point to a destroyed component.
        if (!OwnerLive(r->token)) {
            r->stopped = true;
            continue;
        }
        // An inactive owner only holds its routine back; a Seconds wait that runs out meanwhile
        // resumes on the first pass after reactivation.
        if (!r->owner->gameObject().activeInHierarchy() || !Due(r->state, time_.time, time_.frameCount)) continue;
        r->state.now = time_.time;
        r->state.frame = time_.frameCount;
        // Cleared before resuming, so that whatever the routine awaits next is not wiped.
        r->state.wait = RoutineState::Wait::None;
        r->state.condition = nullptr;
        r->state.leaf.resume();
        if (r->root.promise().error) {
            log_.Exception("routine of " + r->owner->name() + ": " + Describe(r->root.promise().error));
            r->stopped = true;
        }
        if (r->state.done) r->stopped = true;
    }
    std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) {
        if (!r->stopped) return false;
        r->root.destroy();
        return true;
    });
}

void Engine::AddTimer(Component* owner, std::function<void()> fn, float delay, float repeat) {
    timers_.push_back(std::make_unique<Timer>(Timer{owner, owner->token(), time_.time + delay, repeat, std::move(fn)}));
}

void Engine::CancelTimers(const Component* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) t->cancelled = true;
}

void Engine::runTimers() {
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i].get();
        if (t->cancelled) continue;
        if (!OwnerLive(t->token)) {
            t->cancelled = true;
            continue;
        }
        // The small slack keeps rounding in the summed times from delaying a timer by a frame.
        if (!t->owner->gameObject().activeInHierarchy() || time_.time + 1e-9 < t->next) continue;
        if (t->repeat > 0) {
            // Stepping from the planned time keeps the rhythm: next 1.0, repeat 0.5, run at 1.1
            // gives 1.5. Run at 2.3, 1.5 is already past, so next becomes 2.8 and the missed
            // firings are dropped.
            t->next += t->repeat;
            if (t->next <= time_.time) t->next = time_.time + t->repeat;
        } else {
            t->cancelled = true;
        }
        auto fn = t->fn;  // the callback may add timers, which can move the list
        guarded(t->owner, "timer", fn);
    }
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
}

}  // namespace engine
