#pragma once
// A state machine of procedural clips: named parameters, states that each play a clip, and transitions
// that fire on parameter conditions or when a state's clip reaches an exit time. Built once by scene
// set-up and shared by every Animator that plays it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // for bool and trigger, non-zero is set
};

enum class ConditionMode {
    If,       // bool true, trigger set
    IfNot,    // bool false
    Greater,  // int or float above the threshold
    Less,
    Equals,  // int equal to the threshold
    NotEqual
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // a state index, or kAnyState: checked first, whatever the current state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are used up
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the current state from which the transition may fire
    float duration = 0;               // seconds of cross-fade
    bool canTransitionToSelf = true;  // for kAnyState: whether it restarts the state already playing

    // Builder steps, for one expression right after AddTransition.
    AnimatorTransition& When(ConditionMode mode, std::string parameter, float threshold = 0);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Fade(float seconds);
    AnimatorTransition& NoSelf();
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

class AnimatorController {
public:
    std::string name;
    int defaultState = 0;

    int AddState(std::string stateName, AnimationClip clip, float speed = 1);
    void AddParameter(std::string paramName, AnimatorParameterType type, float defaultValue = 0);
    void AddBool(std::string n, bool v = false) { AddParameter(std::move(n), AnimatorParameterType::Bool, v); }
    void AddInt(std::string n, int v = 0) { AddParameter(std::move(n), AnimatorParameterType::Int, float(v)); }
    void AddFloat(std::string n, float v = 0) { AddParameter(std::move(n), AnimatorParameterType::Float, v); }
    void AddTrigger(std::string n) { AddParameter(std::move(n), AnimatorParameterType::Trigger); }
    // The reference is good until the next transition is added.
    AnimatorTransition& AddTransition(int from, int to);
    AnimatorTransition& AddAnyStateTransition(int to) { return AddTransition(AnimatorTransition::kAnyState, to); }

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view paramName) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
