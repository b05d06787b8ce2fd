#pragma once
// Particle bursts and streams, simulated in world space every frame (after LateUpdate). A system under a
// canvas lives in that canvas's space instead (pixels, y up) and is drawn with the UI. Speeds, sizes and
// the shape's radius are in world units and scale with the object's world scale (its largest axis).
// Randomness comes from a stream of the system's own, derived from the engine's seed, so that effects
// never shift the random draws of the game itself.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds after the start of a cycle
    int count = 30;
};

enum class ParticleShape {
    Cone,   // from a disc of `shapeRadius` round the object, along its +z, spread by up to `shapeAngle`
    Sphere  // from a ball of `shapeRadius`, outwards in every direction
};

enum class ParticleStopAction { None, Disable, Destroy };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component {
public:
    // Main settings.
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays when the component starts, before its first frame
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    Color startColor = Color::white();
    float gravityModifier = 0;  // times the engine's 9.81 downwards
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  // degrees
    float shapeRadius = 1;
    // Over each particle's lifetime, linear from 1 at birth to these factors at death.
    float endSizeFactor = 1;
    float endAlphaFactor = 1;
    // What happens to the object once a played system has stopped and its last particle has died.
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Starts a cycle (a system already emitting keeps going); child systems too when asked.
    void Play(bool withChildren = true);
    // Ends emission; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // True while emitting or while any particle lives (in the children too, when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }

    // One frame of dt seconds; the engine calls it for every active, enabled system.
    void Simulate(float dt);

    // Every particle system of an engine, in the order they woke up.
    static const std::vector<ParticleSystem*>& All(Engine& engine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void emitOne(const Mat4& placement, float scale);
    void finishIfDone();

    RandomSource random_;
    std::vector<Particle> particles_;
    std::vector<bool> burstDone_;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false, emitting_ = false;
};

}  // namespace engine
