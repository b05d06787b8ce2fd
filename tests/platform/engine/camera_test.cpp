// The main camera's projection both ways, and where named objects are on screen.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

using namespace engine;

namespace {

// The tests here leave the screen size alone and count on 540 x 960 pixels, whose centre is {270,
// 480}. With no rotation given the camera looks along +z.
Camera* MakeCamera(Engine& e, Vec3 at, Quat rotation = {}, const char* name = "Main Camera") {
    GameObject* o = e.CreateObject(name);
    o->transform().setPosition(at);
    o->transform().setRotation(rotation);
    return o->AddComponent<Camera>();
}

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Camera, RayThroughTheScreenCentreRunsAlongTheCameraForwardFromTheNearPlane) {
    Engine e;
    Camera* cam = MakeCamera(e, {0, 1, -10});
    Ray r = cam->ScreenPointToRay({270, 480});
    ExpectNear(r.direction, {0, 0, 1}, 1e-5f);
    // The ray starts on the near plane, not at the camera, so a distance measured along it leaves
    // out the first `nearClipPlane` units.
    ExpectNear(r.origin, {0, 1, -10 + cam->nearClipPlane}, 1e-5f);
}

TEST(Camera, ScreenAxesAreRightAndDownForALeftHandedWorld) {
    Engine e;
    Camera* cam = MakeCamera(e, {0, 0, -10});
    Vec3 right = cam->WorldToScreenPoint({1, 0, 0});
    Vec3 up = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_GT(right.x, 270);
    EXPECT_NEAR(right.y, 480, 1e-3f);
    // Screen y grows downwards, so a point above the axis gets a smaller y than the centre's 480.
    EXPECT_LT(up.y, 480);
    // The z of a screen point is the depth in world units along the camera's forward: from -10 to
    // 0 is 10.
    EXPECT_NEAR(up.z, 10, 1e-5f);
    // A 60 degree vertical field: the top edge of the screen is tan(30) * distance above the axis.
    Vec3 top = cam->WorldToScreenPoint({0, 10 * std::tan(30 * kDeg2Rad), 0});
    EXPECT_NEAR(top.y, 0, 1e-2f);
}

TEST(Camera, ScreenPointToRayAndWorldToScreenPointAreInverses) {
    Engine e;
    // Turned about all three axes and moved off the origin, so a swapped axis or a wrong order of
    // rotations cannot cancel out.
    Camera* cam = MakeCamera(e, {2, 3, -7}, Quat::Euler(15, -30, 5));
    const Vec2 points[] = {{0, 0}, {540, 960}, {123.5f, 777}, {270, 480}, {500, 20}};
    for (Vec2 p : points) {
        Ray r = cam->ScreenPointToRay(p);
        // Distance 0 is the ray's origin on the near plane, the closest depth the projection has
        // to bring back to the same pixel.
        for (float d : {0.0f, 1.0f, 25.0f}) {
            Vec3 s = cam->WorldToScreenPoint(r.GetPoint(d));
            EXPECT_NEAR(s.x, p.x, 2e-3f) << p.x << "," << p.y << " at " << d;
            EXPECT_NEAR(s.y, p.y, 2e-3f) << p.x << "," << p.y << " at " << d;
        }
        // The 5 is a depth along the camera's forward, not a length along the slanted ray, which
        // is why the way back must give z = 5 even at the screen's corners.
        Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 5});
        Vec3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.z, 5, 1e-3f);
        EXPECT_NEAR(back.x, p.x, 2e-3f);
    }
}

TEST(Camera, TurnedCameraSeesAlongItsOwnForward) {
    Engine e;
    // A yaw of 90 degrees turns the +z forward into +x.
    Camera* cam = MakeCamera(e, {0, 0, 0}, Quat::Euler(0, 90, 0));  // looks along +x
    Vec3 s = cam->WorldToScreenPoint({5, 0, 0});
    EXPECT_NEAR(s.x, 270, 1e-3f);
    EXPECT_NEAR(s.y, 480, 1e-3f);
    EXPECT_NEAR(s.z, 5, 1e-4f);
    // Points behind the camera come back with a negative z, so a caller has to look at z before
    // using x and y.
    EXPECT_LT(cam->WorldToScreenPoint({-5, 0, 0}).z, 0);
}

TEST(Camera, MainIsTheFirstActiveEnabledMainCamera) {
    Engine e;
    // The first three cameras each fail one condition: disabled, not marked as main, inactive.
    // They are created before the right one, so taking simply the first camera would fail.
    Camera* off = MakeCamera(e, {}, {}, "off");
    off->setEnabled(false);
    Camera* side = MakeCamera(e, {}, {}, "side");
    side->isMainCamera = false;
    Camera* hidden = MakeCamera(e, {}, {}, "hidden");
    hidden->gameObject().SetActive(false);
    Camera* main = MakeCamera(e, {}, {}, "main");
    MakeCamera(e, {}, {}, "later");
    EXPECT_EQ(Camera::main(e), main);
    EXPECT_EQ(Camera::main(), main);
    e.Destroy(&main->gameObject());
    // A step runs between the Destroy and the next lookup, so the test promises the successor only
    // once a frame has passed.
    e.Step(0.016f);
    EXPECT_EQ(Camera::main(e)->name(), "later");
}

TEST(LocateOnScreen, WorldObjectsAtTheirColliderCentreAndUIAtTheirRectCentre) {
    Engine e;
    MakeCamera(e, {0, 0, -10});
    GameObject* egg = e.CreateObject("PlayerEgg");
    egg->transform().setPosition({0, -1, 0});
    egg->AddComponent<SphereCollider>()->center = {0, 2, 0};  // the centre is at world y 1
    GameObject* plain = e.CreateObject("Plain");
    plain->transform().setPosition({0, 0, 0});
    GameObject* behind = e.CreateObject("Behind");
    behind->transform().setPosition({0, 0, -20});

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = e.CreateObject("Button", &canvas->transform());
    button->AddComponent<Image>();
    // Both anchors and the pivot sit in the canvas's bottom left corner, so {100, 200} is where
    // the button's own corner lies, in canvas units, and {300, 100} is its size.
    button->GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});

    InstallLocateOnScreen(e);
    auto& locate = e.application().locateOnScreen;
    Vec3 expectEgg = Camera::main(e)->WorldToScreenPoint({0, 1, 0});
    auto at = locate("PlayerEgg");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, expectEgg.x, 1e-3f);
    EXPECT_NEAR(at->y, expectEgg.y, 1e-3f);
    // Tells the collider's centre from the object's origin: the origin at y = -1 would land below
    // the middle of the screen.
    EXPECT_LT(at->y, 480);
    at = locate("Plain");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 270, 1e-3f);
    EXPECT_NEAR(at->y, 480, 1e-3f);
    // Canvas scale 0.5: the button spans x 50..200 and, from the bottom, 100..150 pixels.
    at = locate("Button");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 125, 1e-3f);
    // The rect's centre is 125 pixels up from the bottom, while the result counts from the top:
    // 960 - 125 = 835.
    EXPECT_NEAR(at->y, 960 - 125, 1e-3f);
    // Its z of -20 lies behind the camera at -10. It has no place on screen, so the result is
    // empty, as it is for a name that does not exist.
    EXPECT_FALSE(locate("Behind"));
    EXPECT_FALSE(locate("Nobody"));
    button->SetActive(false);
    EXPECT_FALSE(locate("Button"));
}

}  // namespace
