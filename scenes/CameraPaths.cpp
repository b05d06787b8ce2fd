#include "scenes/CameraPaths.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "shop/SplineController.h"

namespace scenes {
namespace {

using engine::Vec3;

Vec3 Heading(float yawDegrees) {
    const float r = yawDegrees * engine::kDeg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}

// A flight laid out on the ground plane as straight legs and circular turns, sampled densely enough that the
// smooth path through the samples follows them to well under a centimetre.
class FlightPlan {
public:
    FlightPlan(Vec3 start, float yaw) : at_(start), yaw_(yaw) { points_.push_back(start); }

    void Straight(float length) {
        const int n = Samples(length);
        const Vec3 from = at_;
        for (int i = 1; i <= n; ++i) Add(from + Heading(yaw_) * (length * float(i) / float(n)));
    }
    // Turns onto `toYaw` round the circle of `radius` on the side the turn goes: towards a smaller yaw when
    // `left`. The turn is less than a full circle either way.
    void Turn(float radius, float toYaw, bool left) {
        float sweep = std::fmod(toYaw - yaw_, 360.0f);
        if (left && sweep > 0) sweep -= 360.0f;
        if (!left && sweep < 0) sweep += 360.0f;
        const Vec3 center = Center(at_, yaw_, radius, left);
        const int n = Samples(radius * std::abs(sweep) * engine::kDeg2Rad);
        const float from = yaw_;
        for (int i = 1; i <= n; ++i) {
            yaw_ = from + sweep * float(i) / float(n);
            Add(center + Side(yaw_, left) * -radius);
        }
    }
    // The centre of the circle that a turn from `p` heading `yaw` follows.
    static Vec3 Center(Vec3 p, float yaw, float radius, bool left) { return p + Side(yaw, left) * radius; }
    // Unit vector across the heading, towards the inside of a turn to that side.
    static Vec3 Side(float yaw, bool left) {
        const float r = yaw * engine::kDeg2Rad;
        const Vec3 right{std::cos(r), 0, -std::sin(r)};
        return left ? right * -1.0f : right;
    }

    Vec3 at() const { return at_; }
    float yaw() const { return yaw_; }
    std::vector<Vec3> points() const { return points_; }

private:
    static int Samples(float length) { return std::max(1, int(std::ceil(length / 0.5f))); }
    void Add(Vec3 p) {
        p.y = at_.y;
        at_ = p;
        points_.push_back(p);
    }

    Vec3 at_;
    float yaw_;
    std::vector<Vec3> points_;
};

// Both ends are straight, so the rig leaves exactly along the main view's heading and arrives exactly along
// the shop's, without a sway at either end.
constexpr float kLeaveStraight = 0.8f, kArriveStraight = 1.6f;
constexpr float kFirstTurnRadius = 2.6f, kSecondTurnRadius = 2.4f;

// The rig starts at the main-view point looking along the main view's heading, towards the egg, and ends at
// shop stop 0 facing the shop's row: the path leaves straight ahead, swings left in front of the egg's island
// and out over the sea, runs straight up between the two islands and turns right onto the shop's heading. The
// straight run is the line that touches both turns' circles, so the legs meet without a kink. Level all the
// way, so the rig arrives as level as it left.
std::vector<Vec3> MainPathPoints(float mainYaw, float shopYaw) {
    const Vec3 stop0 = SplineController::ShopStop(0);
    FlightPlan plan(SplineController::kMainViewPoint, mainYaw);
    plan.Straight(kLeaveStraight);
    const Vec3 first = FlightPlan::Center(plan.at(), mainYaw, kFirstTurnRadius, true);
    const Vec3 secondStart = stop0 - Heading(shopYaw) * kArriveStraight;
    const Vec3 second = FlightPlan::Center(secondStart, shopYaw, kSecondTurnRadius, false);
    // The run's heading y has the centres' offset d across it by the two radii: d . right(y) = r1 + r2.
    const Vec3 d = second - first;
    const float reach = std::sqrt(d.x * d.x + d.z * d.z);
    const float across = std::acos(std::min(1.0f, (kFirstTurnRadius + kSecondTurnRadius) / reach));
    const float runYaw = (across - std::atan2(d.z, d.x)) * engine::kRad2Deg;
    plan.Turn(kFirstTurnRadius, runYaw, true);
    const Vec3 runEnd = second - FlightPlan::Side(runYaw, false) * kSecondTurnRadius;
    plan.Straight(engine::Dot(runEnd - plan.at(), Heading(runYaw)));
    plan.Turn(kSecondTurnRadius, shopYaw, false);
    plan.Straight(kArriveStraight);
    std::vector<Vec3> points = plan.points();
    points.back() = stop0;  // exactly, whatever the sums rounded
    return points;
}

spline::SplinePath* AddPath(engine::Engine& engine, const char* name, std::vector<Vec3> points) {
    auto* path = engine.CreateObject(name)->AddComponent<spline::SplinePath>();
    path->SetPoints(std::move(points));
    return path;
}

}  // namespace

SplineController* AddCameraPaths(engine::Engine& engine) {
    engine::GameObject* camera = engine.Find("Main Camera");
    if (!camera) throw std::logic_error("the camera paths need the main camera made first");

    // The main view's heading is where the world has the camera look. The yaw routine brings the camera back
    // to it in whole-degree steps from the heading it had in the shop, so the shop's heading is that many
    // whole degrees from it, as close to facing along +x as that allows.
    const float mainYaw = SplineController::EulerAnglesOf(camera->transform().rotation()).y;
    const float shopYaw = mainYaw - std::round(mainYaw - 90.0f);

    spline::SplinePath* mainPath = AddPath(engine, "Spline", MainPathPoints(mainYaw, shopYaw));
    std::vector<Vec3> stops;
    for (int k = 0; k < SplineController::kShopStopCount; ++k) stops.push_back(SplineController::ShopStop(k));
    spline::SplinePath* shopPath = AddPath(engine, "SplineShop", stops);
    // Every stop is a node, so a step in either direction ends on the next stop.
    for (int k = 0; k < SplineController::kShopStopCount; ++k) shopPath->SetNode(k);

    engine::GameObject* rig = engine.CreateObject("CameraRig");
    auto* follower = rig->AddComponent<spline::SplineFollower>();
    follower->SetSpeed(kCameraSpeed);
    follower->SetApplyRotation(true);
    follower->SetSpline(mainPath);
    follower->SetDistance(0);
    follower->ApplyToObject();
    // The camera keeps the place and look the world gave it, now measured from the rig.
    camera->transform().SetParent(&rig->transform(), true);

    auto* controller = engine.CreateObject("SplineController")->AddComponent<SplineController>();
    controller->_mainCamera = rig;
    controller->_follower = follower;
    controller->_spline = mainPath;
    controller->_splineShop = shopPath;
    // Half a degree beyond the main view's heading: the turn back stops on the last whole-degree step short
    // of its target, which is then the main view's heading itself, with room for rounding either way.
    controller->_mainViewYaw = mainYaw + (mainYaw > shopYaw ? 0.5f : -0.5f);
    return controller;
}

}  // namespace scenes
