/*
 * Registers each animator with a per-engine system whose late-frame hook calls Advance on the
 * active ones. Advance binds the controller, takes at most one transition, moves the clocks,
 * samples the clips into to_ (with from_ and pose_ during a fade) and swaps the offsets on the
 * targets. State and parameter indices mean something only for the controller in bound_, so the
 * methods that change state call bind() first. applied_ remembers what was last put on each
 * object, because that exact amount has to come off again.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

// The animators of one engine, advanced from the late-frame hook so that triggers set in this frame's
// Update show in this frame's pose.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine) {
        engine.AddFrameHook(FramePhase::LateFrame, [this](float dt) {
            // Indexed, with the size read afresh each turn, because an animator waking during
            // Advance would grow the vector and could invalidate iterators.
            for (size_t i = 0; i < animators.size(); ++i)
                if (animators[i]->isActiveAndEnabled()) animators[i]->Advance(dt);
        });
    }
    std::vector<Animator*> animators;
};

// Depth first: each child's whole subtree is searched before its next sibling, so a deep match
// under the first child beats a shallow one under the second. The root itself is not tested.
GameObject* FindDeep(GameObject& root, std::string_view name) {
    for (Transform* c : root.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (GameObject* g = FindDeep(c->gameObject(), name)) return g;
    }
    return nullptr;
}

// Relayer later divides by the scale it applied, so a zero must not get in. 0 becomes 0.0001 and
// -0.00001 becomes -0.0001, keeping the sign of a flip.
float SafeScale(float s) { return std::fabs(s) < 1e-4f ? (s < 0 ? -1e-4f : 1e-4f) : s; }

// Takes `last` off a transform and puts `next` on.
void Relayer(Transform& t, const PoseOffset& last, const PoseOffset& next) {
    // At 5 with a last offset of 2 and a next of 3 the result is 6, still resting on a base of 3.
    // Had other code moved the object to 15 meanwhile, it would be 16.
    t.setLocalPosition(t.localPosition() - last.position + next.position);
    // The offset sits on the right of the base rotation, so its inverse cancels it there before
    // the new one goes on.
    t.setLocalRotation(t.localRotation() * last.rotation.Inverse() * next.rotation);
    Vec3 s = t.localScale();
    t.setLocalScale(
        {s.x / last.scale.x * next.scale.x, s.y / last.scale.y * next.scale.y, s.z / last.scale.z * next.scale.z});
}

}  // namespace

void Animator::Awake() { engine().extension<AnimatorSystem>().animators.push_back(this); }

void Animator::OnDisable() { removeOffsets(); }

// The hook dereferences every pointer in the list, so a destroyed animator has to leave it.
void Animator::OnDestroy() { std::erase(engine().extension<AnimatorSystem>().animators, this); }

bool Animator::bind() {
    const AnimatorController* c = runtimeAnimatorController.get();
    if (c != bound_) {
        // Must come before applied_ is cleared: once the record is gone, the old offsets would
        // stay in the transforms for good.
        removeOffsets();
        applied_.clear();
        bound_ = c;
        values_.clear();
        if (c)
            for (auto& p : c->parameters()) values_.push_back(p.defaultValue);
        // An out-of-range default is pulled in: 5 with three states becomes 2. A controller
        // without states gives -1, and the false returned makes Advance skip the frame.
        state_ = c && !c->states().empty() ? std::clamp(c->defaultState, 0, int(c->states().size()) - 1) : -1;
        normalizedTime_ = 0;
        previous_ = -1;
        fadeDuration_ = 0;
    }
    return state_ >= 0;
}

void Animator::Rebind() {
    removeOffsets();
    // Forgetting the controller makes bind() treat the same one as new, so parameters return to
    // their defaults and the default state starts at time 0.
    bound_ = nullptr;
    bind();
}

float* Animator::parameter(std::string_view name, bool logMissing) {
    bind();
    if (!bound_) {
        if (logMissing) engine().log().Info("Animator is not playing an AnimatorController");
        return nullptr;
    }
    int i = bound_->FindParameter(name);
    if (i < 0) {
        if (logMissing) engine().log().Info("Parameter '" + std::string(name) + "' does not exist.");
        return nullptr;
    }
    // Points into values_, so it holds only until the next rebinding; the setters write through it
    // at once.
    return &values_[i];
}

const float* Animator::parameter(std::string_view name) const {
    const AnimatorController* c = runtimeAnimatorController.get();
    if (!c) return nullptr;
    int i = c->FindParameter(name);
    if (i < 0) return nullptr;
    // A const getter cannot bind, so for a controller just assigned it reads the default that
    // binding would load.
    return c == bound_ ? &values_[i] : &c->parameters()[i].defaultValue;
}

void Animator::SetBool(std::string_view n, bool v) {
    if (float* p = parameter(n)) *p = v ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (float* p = parameter(n)) *p = float(v);
}
void Animator::SetFloat(std::string_view n, float v) {
    if (float* p = parameter(n)) *p = v;
}
// A trigger is stored like a bool and stays set until a transition that tests it fires or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view n) { SetBool(n, true); }
void Animator::ResetTrigger(std::string_view n) { SetBool(n, false); }

bool Animator::GetBool(std::string_view n) const {
    const float* p = parameter(n);
    return p && *p != 0;
}
int Animator::GetInteger(std::string_view n) const {
    const float* p = parameter(n);
    return p ? int(std::lround(*p)) : 0;
}
float Animator::GetFloat(std::string_view n) const {
    const float* p = parameter(n);
    return p ? *p : 0.0f;
}
bool Animator::HasParameter(std::string_view n) const { return parameter(n) != nullptr; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    bind();
    int s = bound_ ? bound_->FindState(stateName) : -1;
    if (s < 0) {
        engine().log().Info("Animator.Play: state '" + std::string(stateName) + "' could not be found");
        return;
    }
    state_ = s;
    normalizedTime_ = std::max(0.0f, normalizedTime);
    // Ends any fade under way. Offsets already on the objects stay until the next applyPose swaps
    // them.
    previous_ = -1;
    fadeDuration_ = 0;
}

std::string_view Animator::currentStateName() const {
    if (!bound_ || state_ < 0) return {};
    return bound_->states()[state_].name;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        int i = bound_->FindParameter(c.parameter);
        // An unknown parameter fails the transition, which also lets takeTransitions look up the
        // same names again without checking for -1. An empty condition list passes, leaving exit
        // time to decide.
        if (i < 0) return false;
        float v = values_[i];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Transitions from any state first, then the current state's, in the order they were added; at most one
// fires a frame.
void Animator::takeTransitions() {
    const int stateCount = int(bound_->states().size());
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& t : bound_->transitions()) {
            bool any = t.from == AnimatorTransition::kAnyState;
            // Pass 0 lets through only transitions from any state, pass 1 only those from the
            // current one.
            if (any != (pass == 0) || (!any && t.from != state_)) continue;
            if (t.to < 0 || t.to >= stateCount) continue;
            // Otherwise a bool left on would restart its own target state every frame.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
            // normalizedTime_ is not wrapped, so with an exit time of 0.75 a looping clip at 2.3
            // has passed it, though it is only 0.3 into its third run.
            if (t.hasExitTime && normalizedTime_ < t.exitTime) continue;
            if (!conditionsHold(t)) continue;
            for (auto& c : t.conditions) {
                int i = bound_->FindParameter(c.parameter);
                if (bound_->parameters()[i].type == AnimatorParameterType::Trigger) values_[i] = 0;
            }
            startState(t.to, t.duration);
            return;
        }
    }
}

void Animator::startState(int state, float fade) {
    if (fade > 0) {
        // Saved before state_ is overwritten below. A single outgoing state is kept, so a
        // transition during a fade drops the older one.
        previous_ = state_;
        previousTime_ = normalizedTime_;
        fadeElapsed_ = 0;
        fadeDuration_ = fade;
    } else {
        previous_ = -1;
        fadeDuration_ = 0;
    }
    state_ = state;
    normalizedTime_ = 0;
}

void Animator::advanceTimes(float dt) {
    auto rate = [&](int s) {
        const AnimatorState& st = bound_->states()[s];
        // With dt 0.1, state speed 2 and a length of 4 seconds, the clock gains 0.05. A negative
        // speed stops the clock instead of reversing it, and the floor on length avoids dividing
        // by zero.
        return std::max(0.0f, dt * speed * st.speed) / std::max(st.clip.length, 1e-4f);
    };
    float before = normalizedTime_;
    normalizedTime_ += rate(state_);
    if (applyRootMotion && bound_->states()[state_].clip.loop)
        bakeLoops(int(std::floor(normalizedTime_)) - int(std::floor(before)));
    if (fadeDuration_ > 0) {
        previousTime_ += rate(previous_);
        // Fades run in plain seconds, unaffected by the animator's or the state's speed.
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) {
            fadeDuration_ = 0;
            previous_ = -1;
        }
    }
}

void Animator::bakeLoops(int loops) {
    const AnimationClip& clip = bound_->states()[state_].clip;
    if (loops <= 0 || !clip.sample) return;
    Pose start, end;
    clip.sample(0, start);
    clip.sample(1, end);
    // When the clip wraps, its offset falls back from end to start. Adding the difference to the
    // base cancels that jump: a clip going from x 0 to 3 leaves the base 3 further on.
    Vec3 move = end.root().position - start.root().position;
    Quat turn = start.root().rotation.Inverse() * end.root().rotation;
    Transform& t = transform();
    for (int i = 0; i < loops; ++i) {
        t.setLocalPosition(t.localPosition() + move);
        t.setLocalRotation(t.localRotation() * turn);
    }
}

void Animator::samplePose() {
    auto sample = [&](int s, float nt, Pose& into) {
        // Samplers add to the pose, so the last frame's offsets must go first.
        into.Clear();
        const AnimationClip& clip = bound_->states()[s].clip;
        if (!clip.sample) return;
        // A looping clip at 2.25 samples 0.25; one that does not loop holds at 1 when its clock
        // reads 1.7.
        float t = clip.loop ? nt - std::floor(nt) : std::min(nt, 1.0f);
        clip.sample(t, into);
    };
    sample(state_, normalizedTime_, to_);
    if (fadeDuration_ > 0 && previous_ >= 0) {
        sample(previous_, previousTime_, from_);
        Pose::Blend(from_, to_, Clamp01(fadeElapsed_ / fadeDuration_), &pose_);
    }
}

// Follows a path split at '/'. The first segment may be found at any depth if no direct child has
// that name; later ones must be direct children. An empty path gives the animator's own object.
GameObject* Animator::resolve(const std::string& path) {
    GameObject* g = &gameObject();
    size_t start = 0;
    bool first = true;
    while (g && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        Transform* child = g->transform().Find(segment);
        g = child ? &child->gameObject() : (first ? FindDeep(*g, segment) : nullptr);
        first = false;
        start = end + 1;
    }
    return g;
}

void Animator::applyPose() {
    // The same test as in samplePose, as pose_ is refreshed only during a fade.
    const Pose& final = fadeDuration_ > 0 && previous_ >= 0 ? pose_ : to_;
    for (auto& e : final.entries()) {
        // Paths stay listed until the controller changes, so an object the new pose no longer
        // mentions still has its old offset taken off.
        auto it = std::find_if(applied_.begin(), applied_.end(), [&](const Applied& a) { return a.path == e.path; });
        if (it == applied_.end()) applied_.push_back({e.path, nullptr, {}});
    }
    static const PoseOffset kNone;
    for (auto& a : applied_) {
        // A missing target is looked up again each frame, so an object added later is picked up.
        // It carries no offset yet, hence the cleared record.
        if (!a.target) {
            a.target = resolve(a.path);
            a.last = {};
        }
        const PoseOffset* want = final.find(a.path);
        PoseOffset next = want ? *want : kNone;
        // Adjusted before being recorded, so the next removal divides by exactly the scale that
        // was applied.
        next.scale = {SafeScale(next.scale.x), SafeScale(next.scale.y), SafeScale(next.scale.z)};
        if (GameObject* g = a.target.get()) Relayer(g->transform(), a.last, next);
        a.last = next;
    }
}

void Animator::removeOffsets() {
    static const PoseOffset kNone;
    for (auto& a : applied_) {
        if (GameObject* g = a.target.get()) Relayer(g->transform(), a.last, kNone);
        // Clearing the record leaves nothing for a second call to take off, as when a disabled
        // animator is rebound.
        a.last = {};
    }
}

void Animator::Advance(float dt) {
    if (!bind()) return;
    // Transitions come before the clocks, so a newly started state already moves by dt and shows
    // in this frame's pose.
    takeTransitions();
    advanceTimes(dt);
    samplePose();
    applyPose();
}

}  // namespace engine
