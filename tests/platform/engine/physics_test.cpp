// Ray casts against spheres, boxes and capsules, and rigid bodies moved by the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene3d/Camera.h"

using namespace engine;

namespace {

// Checks ray casts against hand-worked distances and rigid bodies against simple motion formulas.
// Place puts an object at its position, rotation and scale before adding the component under test,
// and returns that component so a case can adjust its fields. Ray casts are made straight after
// placing, with no engine step, so they must see transforms and fields as they stand at that
// moment. Bodies, in contrast, move only when the engine steps, and they are given no collider, so
// nothing but gravity, drag, forces and their own velocity acts on them.
template <class C>
C* Place(Engine& e, const char* name, Vec3 at, Quat rotation = {}, Vec3 scale = Vec3::one()) {
    GameObject* o = e.CreateObject(name);
    o->transform().setPosition(at);
    o->transform().setRotation(rotation);
    o->transform().setLocalScale(scale);
    return o->AddComponent<C>();
}

// A miss gives an empty string, so one comparison covers both whether something was hit and what
// it was. The hit is read only after a successful cast.
std::string HitName(Engine& e, const Ray& r, float maxDistance = Physics::kInfinity) {
    RaycastHit hit;
    return Physics::Raycast(e, r, &hit, maxDistance) ? hit.collider->name() : "";
}

TEST(Raycast, TapAtTheScreenCentreHitsTheSphereInFront) {
    Engine e;
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->transform().setPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    Place<SphereCollider>(e, "PlayerEgg", {0, 0, 0});  // radius 0.5
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(e, cam->ScreenPointToRay({270, 480}), &hit));
    EXPECT_EQ(hit.gameObject()->name(), "PlayerEgg");
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    // The ray starts on the near plane, not at the camera, so the distance is 10 less the near
    // distance and less the sphere's radius.
    EXPECT_NEAR(hit.distance, 10 - cam->nearClipPlane - 0.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(e, cam->ScreenPointToRay({20, 20}), &hit));
}

// Straight ahead the box's face is at z 1.5, 6.5 from the origin, and the sphere's front at z 3, 8
// away. Both orders of creation are tried so that a cast returning the first or last hit found
// would fail one of them.
TEST(Raycast, NearestColliderWinsWhateverTheOrderOfCreation) {
    for (bool nearFirst : {true, false}) {
        Engine e;
        auto makeNear = [&] { Place<BoxCollider>(e, "near", {0, 0, 2}); };
        auto makeFar = [&] { Place<SphereCollider>(e, "far", {0, 0, 5})->radius = 2; };
        if (nearFirst) {
            makeNear();
            makeFar();
        } else {
            makeFar();
            makeNear();
        }
        EXPECT_EQ(HitName(e, Ray({0, 0, -5}, {0, 0, 1})), "near");
        EXPECT_EQ(HitName(e, Ray({1.5f, 0, -5}, {0, 0, 1})), "far");  // beside the box, inside the sphere's reach
    }
}

TEST(Raycast, BoxFollowsRotationAndNonUniformScale) {
    struct Case {
        Quat rotation;
        Vec3 scale;
        Ray ray;
        bool hits;
        float distance;
        Vec3 normal;
    };
    // Scale {2, 1, 3} on a unit box gives half sizes 1, 0.5 and 1.5. A ray along z from -10
    // therefore meets it after 8.5; turned a quarter about y, the x half size faces the ray and
    // the distance is 9. The rays at x 0.9 and 1.1 fall to either side of the edge at 1.
    const Case cases[] = {
        {{}, {2, 1, 3}, Ray({0, 0, -10}, {0, 0, 1}), true, 8.5f, {0, 0, -1}},
        {Quat::Euler(0, 90, 0), {2, 1, 3}, Ray({0, 0, -10}, {0, 0, 1}), true, 9.0f, {0, 0, -1}},
        {{}, {2, 1, 3}, Ray({0.9f, 0, -10}, {0, 0, 1}), true, 8.5f, {0, 0, -1}},
        {{}, {2, 1, 3}, Ray({1.1f, 0, -10}, {0, 0, 1}), false, 0, {}},
        {{}, {2, 1, 3}, Ray({10, 0.2f, 0}, {-1, 0, 0}), true, 9.0f, {1, 0, 0}},
        {{}, {2, 1, 3}, Ray({0, 0, -10}, {0, 0, -1}), false, 0, {}},  // pointing away
        {{}, {2, 1, 3}, Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},     // starting inside
    };
    for (const Case& c : cases) {
        Engine e;
        Place<BoxCollider>(e, "box", {}, c.rotation, c.scale);
        RaycastHit hit;
        // ASSERT leaves the test on a mismatch, so the distance and normal below are never
        // compared after a wrong answer.
        ASSERT_EQ(Physics::Raycast(e, c.ray, &hit), c.hits) << c.ray.origin.x << "," << c.ray.origin.z;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
    }
}

TEST(Raycast, CapsuleHitsItsSideAndCapsExactly) {
    struct Case {
        int direction;
        Ray ray;
        bool hits;
        float distance;
    };
    // Radius 0.5, height 3: the cap centres are 1 unit from the middle, the ends 1.5.
    const Case cases[] = {
        {1, Ray({0, 0, -10}, {0, 0, 1}), true, 9.5f},
        {1, Ray({0, 1.2f, -10}, {0, 0, 1}), true, 10 - std::sqrt(0.25f - 0.04f)},
        {1, Ray({0, 1.6f, -10}, {0, 0, 1}), false, 0},
        {1, Ray({0, 10, 0}, {0, -1, 0}), true, 8.5f},  // straight down the axis
        {1, Ray({0, -10, 0.3f}, {0, 1, 0}), true, 10 - 1 - std::sqrt(0.25f - 0.09f)},
        {0, Ray({-10, 0, 0}, {1, 0, 0}), true, 8.5f},
        {0, Ray({0, 10, 0}, {0, -1, 0}), true, 9.5f},
        {2, Ray({0, 0, -10}, {0, 0, 1}), true, 8.5f},
    };
    for (const Case& c : cases) {
        Engine e;
        auto* cap = Place<CapsuleCollider>(e, "capsule", {});
        cap->height = 3;
        cap->direction = c.direction;
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(e, c.ray, &hit), c.hits) << c.direction << " " << c.ray.origin.y;
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.direction << " " << c.ray.origin.y;
        }
    }
}

TEST(Raycast, ScaledAndMovedShapesFollowTheirTransform) {
    Engine e;
    // A sphere stays a sphere under uneven scale and takes the largest factor. With the x factor
    // alone the radius would be 0.5, and the ray at x 1.9 below would miss.
    Place<SphereCollider>(e, "sphere", {0, 0, 5}, {}, {1, 4, 2});  // radius 0.5 * 4
    auto* cap = Place<CapsuleCollider>(e, "capsule", {10, 0, 5}, {}, {2, 1, 1});
    // The centre is an offset in the collider's own space: the shape rises by 1 while the
    // transform stays at y 0. It then reaches from about 0 to 2, which the rays at 1.9 and -0.1
    // test from inside and outside.
    cap->center = {0, 1, 0};
    EXPECT_EQ(HitName(e, Ray({1.9f, 0, -5}, {0, 0, 1})), "sphere");
    EXPECT_EQ(HitName(e, Ray({10, 1.9f, -5}, {0, 0, 1})), "capsule");  // 1 + (radius 0.5 * 2), below the top 2
    EXPECT_EQ(HitName(e, Ray({10, -0.1f, -5}, {0, 0, 1})), "");
}

TEST(Raycast, InactiveDisabledDestroyedAndOutOfReachCollidersAreIgnored) {
    Engine e;
    auto* a = Place<SphereCollider>(e, "inactive", {0, 0, 1});
    auto* b = Place<SphereCollider>(e, "disabled", {0, 0, 2});
    auto* c = Place<SphereCollider>(e, "destroyed", {0, 0, 3});
    Place<SphereCollider>(e, "far", {0, 0, 10});
    a->gameObject().SetActive(false);
    b->setEnabled(false);
    e.Destroy(&c->gameObject());
    Ray r({0, 0, -5}, {0, 0, 1});
    // Cast before any step: a destroyed object must stop being hit as soon as Destroy is called,
    // not only when the next step has removed it.
    EXPECT_EQ(HitName(e, r), "far");
    e.Step(0.016f);
    EXPECT_EQ(HitName(e, r), "far");
    // The far sphere's front is at z 9.5, which is 14.5 from the origin and so just out of reach.
    EXPECT_EQ(HitName(e, r, 14.0f), "");
    a->gameObject().SetActive(true);
    EXPECT_EQ(HitName(e, r), "inactive");
}

// With a body on a parent, the hit's transform and its game object differ: the transform is the
// body's, the object is the one holding the collider. Without a body, both belong to the
// collider's object.
TEST(Raycast, HitTransformIsTheRigidBodysWhenTheColliderHasOne) {
    Engine e;
    GameObject* body = e.CreateObject("Body");
    body->AddComponent<Rigidbody>();
    GameObject* part = e.CreateObject("Part", &body->transform());
    part->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(e, Ray({0, 0, -5}, {0, 0, 1}), &hit));
    EXPECT_EQ(hit.gameObject(), part);
    EXPECT_EQ(hit.transform, &body->transform());
    EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
}

Rigidbody* Body(Engine& e, Vec3 at = {}) { return Place<Rigidbody>(e, "body", at); }

TEST(Rigidbody, FallsAboutFiveMetresInOneSecondOfFixedSteps) {
    Engine e;
    Rigidbody* rb = Body(e, {0, 10, 0});
    for (int i = 0; i < 60; ++i) e.Step(1.0f / 60);
    // The ideal fall is 9.81 / 2 = 4.905. Fixed steps of 0.02 s add a small error, and the frames
    // of 1/60 s need not line up with them; one step more or less changes the speed by 0.196,
    // which the 0.2 below still allows.
    EXPECT_NEAR(10 - rb->position().y, 4.905f, 0.15f);
    EXPECT_NEAR(rb->velocity.y, -9.81f, 0.2f);
    EXPECT_EQ(rb->position().x, 0);
}

TEST(Rigidbody, KinematicAndWeightlessBodies) {
    Engine e;
    Rigidbody* still = Body(e, {0, 0, 0});
    // A kinematic body ignores both gravity and its own velocity, so its position is compared
    // exactly.
    still->isKinematic = true;
    still->velocity = {1, 0, 0};
    Rigidbody* floating = Body(e, {0, 0, 0});
    floating->useGravity = false;
    floating->velocity = {2, 0, 0};
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_EQ(still->position(), Vec3(0, 0, 0));
    EXPECT_NEAR(floating->position().x, 2, 1e-3f);
    EXPECT_NEAR(floating->position().y, 0, 1e-6f);
}

TEST(Rigidbody, AngularVelocityIsRadiansPerSecondAboutAWorldAxis) {
    Engine e;
    Rigidbody* rb = Body(e);
    rb->useGravity = false;
    // Any angular drag would leave the turn short of half. Over 50 steps of 0.02 s, pi radians a
    // second turns forward from +z to -z; read as degrees, it would barely move.
    rb->angularDrag = 0;
    rb->angularVelocity = Vec3{0, 1, 0} * kPi;  // half a turn a second
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    Vec3 f = rb->transform().forward();
    EXPECT_NEAR(f.x, 0, 1e-3f);
    EXPECT_NEAR(f.z, -1, 1e-3f);
}

TEST(Rigidbody, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step, mass 2, force 10 along x
    };
    // Force and Impulse divide by the mass, and Force and Acceleration are scaled by the step
    // time: 0.1, 0.2, 5 and 10 in this order.
    const Case cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 10 * 0.02f},
                          {ForceMode::Impulse, 10 / 2.0f},
                          {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        Engine e;
        Rigidbody* rb = Body(e);
        rb->useGravity = false;
        rb->mass = 2;
        rb->AddForce({10, 0, 0}, c.mode);
        e.Step(0.02f);
        EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-5f) << int(c.mode);
        e.Step(0.02f);
        // No new force is added before this second step, so the speed must hold; a force left in
        // the accumulator would double it.
        EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-5f) << "a force lasts one step";
    }
}

TEST(Rigidbody, DragSlowsTheBody) {
    Engine e;
    Rigidbody* rb = Body(e);
    rb->useGravity = false;
    rb->drag = 1;
    rb->velocity = {10, 0, 0};
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    // Drag of 1 for one second leaves about 10 / e = 3.68, or 10 * 0.98^50 = 3.64 when applied
    // step by step. The bounds accept either way of computing it.
    EXPECT_LT(rb->velocity.x, 4);
    EXPECT_GT(rb->velocity.x, 3);
}

}  // namespace
