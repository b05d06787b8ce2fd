/*
 * Describes three state machines as data for an Animator to run. Each function makes a fresh
 * controller, declares its one parameter, adds the states and links them by the indices AddState
 * returns. Code that drives an animator must use the parameter names exactly as spelled here.
 */
#include "scenes/animation/AnimatorControllers.h"

#include <memory>

namespace scenes::controllers {

using engine::AnimatorController;
using engine::ConditionMode;
using engine::Vec3;

AnimatorControllerPtr TapBounce(AnimationClip idle, AnimationClip tap) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "TapBounce";
    c->AddTrigger("Tap Trigger");
    int idleState = c->AddState("Idle", std::move(idle));
    int tapState = c->AddState("Tap", std::move(tap));
    c->defaultState = idleState;
    c->AddAnyStateTransition(tapState).When(ConditionMode::If, "Tap Trigger");
    // No condition here: the tap state ends by itself once its clip has played through.
    c->AddTransition(tapState, idleState).ExitTime(1);
    return c;
}

AnimatorControllerPtr SlidePanel(Vec3 hiddenOffset, float duration) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "SlidePanel";
    c->AddBool("Show");
    int hidden = c->AddState("Hidden", clips::Hold(hiddenOffset));
    int up = c->AddState("Up", clips::Slide(hiddenOffset, Vec3{}, duration));
    int down = c->AddState("Down", clips::Slide(Vec3{}, hiddenOffset, duration));
    c->defaultState = hidden;
    c->AddTransition(hidden, up).When(ConditionMode::If, "Show");
    c->AddTransition(up, down).When(ConditionMode::IfNot, "Show");
    // Nothing leads back to Hidden. Down ends at the same offset, so later openings start from
    // there.
    c->AddTransition(down, up).When(ConditionMode::If, "Show");
    return c;
}

AnimatorControllerPtr Creature(AnimationClip idle, AnimationClip state1, AnimationClip state2) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Creature";
    c->AddInt("State");
    idle.loop = state1.loop = state2.loop = true;
    int states[3] = {c->AddState("Idle", std::move(idle)), c->AddState("State1", std::move(state1)),
                     c->AddState("State2", std::move(state2))};
    // The State condition stays true after the change, so without NoSelf the current state would
    // keep being entered again.
    for (int i = 0; i < 3; ++i)
        c->AddAnyStateTransition(states[i]).When(ConditionMode::Equals, "State", float(i)).Fade(0.2f).NoSelf();
    return c;
}

}  // namespace scenes::controllers
