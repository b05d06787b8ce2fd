#pragma once
// How the hatched dragon answers its food and shows its hunger. Each piece of food that raises its feed
// makes it squash down and spring back on its feet; below a quarter of its feed it looks hungry: a down-
// turned mouth instead of its smile, the head hung low and its colours gone pale. It reads the egg in play.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/scene3d/MeshRenderer.h"

class DragonFeedback : public engine::Component {
public:
    static constexpr float kSquash = 0.16f;         // how far a bite squashes it, a fraction of its height
    static constexpr float kSquashSeconds = 0.09f;  // down, and as long again back up
    static constexpr float kHeadDroopDegrees = 18;
    static constexpr engine::Color kHungryTint{0.74f, 0.76f, 0.9f, 1};

    // Scene set-up: the model that squashes (a child the animator leaves alone), the head that droops, and
    // the snout with its two mouths.
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::MeshRenderer> snout;
    engine::MeshPtr happyMouth;
    engine::MeshPtr hungryMouth;

    // Below a quarter of the maximum; a dragon with no maximum is never hungry.
    static bool IsHungry(int feed, int maxFeed) { return maxFeed > 0 && int64_t(feed) * 4 < int64_t(maxFeed); }

    bool hungry() const { return _hungry; }
    // The squash now, 0 at rest and 1 at its deepest.
    float squash() const { return _squash; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnDragonFeed();

private:
    void ShowMood(bool hungry);
    void Squash();
    void ApplySquash(float amount);

    bool _started = false;
    bool _hungry = false;
    int _lastFeed = 0;
    float _squash = 0;
    engine::Vec3 _modelScale = engine::Vec3::one();
    engine::Vec3 _modelPosition{};
    engine::Quat _headRest = engine::Quat::identity();
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
};
