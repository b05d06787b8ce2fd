#pragma once
// Plays an AnimatorController on its object. Every frame after LateUpdate it takes the transitions whose
// conditions hold, advances the current state (cross-fading from the previous one), samples the clips and
// layers the resulting offsets on the animated objects: last frame's offsets are taken off before this
// frame's go on, so whatever else moves, turns or scales those objects keeps doing so, and the offsets
// never pile up. Switching the animator off takes its offsets off.
//
// applyRootMotion: when on, a looping clip that ends somewhere other than where it starts moves its
// object on by that difference (position and rotation) at every loop; clips that end where they start
// (bob, breathe, flap) behave the same either way.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) : runtimeAnimatorController(std::move(controller)) {}

    AnimatorControllerPtr runtimeAnimatorController;
    bool applyRootMotion = true;
    float speed = 1;

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state (no cross-fade) at a normalized time.
    void Play(std::string_view stateName, float normalizedTime = 0);
    std::string_view currentStateName() const;
    float currentNormalizedTime() const { return normalizedTime_; }
    bool IsInTransition() const { return fadeDuration_ > 0; }

    // One frame of dt seconds; the engine calls it for every active, enabled animator.
    void Advance(float dt);
    // Takes every offset off and starts the controller again from its default state.
    void Rebind();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Applied {
        std::string path;
        Ref<GameObject> target;
        PoseOffset last;
    };

    bool bind();
    float* parameter(std::string_view name, bool logMissing = true);
    const float* parameter(std::string_view name) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    void takeTransitions();
    void startState(int state, float fade);
    void advanceTimes(float dt);
    void samplePose();
    void applyPose();
    void bakeLoops(int loops);
    void removeOffsets();
    GameObject* resolve(const std::string& path);

    const AnimatorController* bound_ = nullptr;
    std::vector<float> values_;  // one per controller parameter
    int state_ = -1;
    float normalizedTime_ = 0;
    int previous_ = -1;  // the state faded out of
    float previousTime_ = 0;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    Pose pose_, from_, to_;
    std::vector<Applied> applied_;
};

}  // namespace engine
