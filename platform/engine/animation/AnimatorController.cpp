/*
 * Fills the tables of an animation state machine. States, parameters and transitions are appended
 * to vectors and nothing here removes them, so the index that AddState returns stays good for use
 * in transitions. AddTransition hands back the stored transition, and each builder step changes
 * that object and returns it, so steps chain in one expression.
 */
#include "platform/engine/animation/AnimatorController.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(ConditionMode mode, std::string parameter, float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    duration = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::NoSelf() {
    canTransitionToSelf = false;
    return *this;
}

int AnimatorController::AddState(std::string stateName, AnimationClip clip, float speed) {
    states_.push_back({std::move(stateName), std::move(clip), speed});
    return int(states_.size()) - 1;
}

void AnimatorController::AddParameter(std::string paramName, AnimatorParameterType type, float defaultValue) {
    // The first declaration of a name wins, type and default included; a repeat is ignored, which
    // keeps the names unique.
    if (FindParameter(paramName) >= 0) return;
    parameters_.push_back({std::move(paramName), type, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

int AnimatorController::FindState(std::string_view stateName) const {
    // AddState accepts repeated names, so the state added earliest is the one found.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view paramName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == paramName) return int(i);
    return -1;
}

}  // namespace engine
