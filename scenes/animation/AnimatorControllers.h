#pragma once
// The controllers of the game's models and panels: the egg's tap bounce, the dragon's three moods, a sliding
// panel. Built here, in the scene set-up, from the engine's generic controller and procedural clips.
#include <string>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/ProceduralClips.h"

namespace scenes::controllers {

using engine::AnimationClip;
using engine::AnimatorControllerPtr;
namespace clips = engine::clips;

// An egg: plays `idle` and, on the trigger "Tap Trigger", the `tap` clip once (restarting it on a tap
// that comes while it plays), then goes back to idle. States "Idle" and "Tap".
AnimatorControllerPtr TapBounce(AnimationClip idle = clips::Still(), AnimationClip tap = clips::SquashAndStretch());

// A panel driven by the bool "Show": starts held at `hiddenOffset` (state "Hidden"), slides to its
// placement when "Show" turns true ("Up") and back out when it turns false ("Down").
AnimatorControllerPtr SlidePanel(engine::Vec3 hiddenOffset, float duration = 0.35f);

// A creature driven by the int "State": 0 plays `idle`, 1 `state1`, 2 `state2`, each looping, with a short
// cross-fade between them. States "Idle", "State1", "State2".
AnimatorControllerPtr Creature(AnimationClip idle, AnimationClip state1, AnimationClip state2);

}  // namespace scenes::controllers
