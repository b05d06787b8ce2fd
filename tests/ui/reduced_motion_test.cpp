// Reduced motion: everything in the game's scenes that sways, rocks, pulses or shakes stays at its rest pose
// while the player asks for it, moves while not, and follows the setting when it changes during play.
#include <cmath>
#include <functional>

#include "context/SceneUtils.h"
#include "effects/FloatingSway.h"
#include "effects/SimpleBounceRot.h"
#include "persistence/GameSettings.h"
#include "platform/engine/Transform.h"
#include "tests/ui/UiScene.h"
#include "ui/UIController.h"
#include "ui/widgets/GameIconAnim.h"

using namespace ui_test;

namespace {

struct Pose {
    engine::Vec3 position, scale;
    engine::Quat rotation;
};

Pose PoseOf(const engine::Transform& t) { return {t.position(), t.localScale(), t.rotation()}; }

// How far a pose has gone from another: the largest change of position, scale or turn (in degrees).
float Distance(const Pose& a, const Pose& b) {
    const engine::Vec3 dp = a.position - b.position, ds = a.scale - b.scale;
    const float dot = std::fabs(a.rotation.x * b.rotation.x + a.rotation.y * b.rotation.y +
                                a.rotation.z * b.rotation.z + a.rotation.w * b.rotation.w);
    const float degrees = 2.0f * std::acos(std::min(1.0f, dot)) * engine::kRad2Deg;
    return std::max({std::fabs(dp.x), std::fabs(dp.y), std::fabs(dp.z), std::fabs(ds.x), std::fabs(ds.y),
                     std::fabs(ds.z), degrees});
}

struct Mover {
    const char* what;
    const char* object;
    SCENE_NAME scene;
    std::function<void()> setOff;  // what sets it moving once its scene has started, when anything does
};

const Mover kMovers[] = {
    {"the boat sways and rocks", "Boat", SCENE_NAME::TheEgg, nullptr},
    {"the buoy bobs", "Buoy", SCENE_NAME::TheEgg, nullptr},
    {"the palms rock", "Palm", SCENE_NAME::TheEgg, nullptr},
    {"the leaderboard button shakes as it shows", "LeaderboardButton", SCENE_NAME::TheEgg,
     [] { UIController::Instance->ButtonLeaderboardActivate(true); }},
    {"the collector's glint pulses", "CollectorGlint", SCENE_NAME::CoinsCollector, nullptr},
};

class ReducedMotion : public UiScene {
protected:
    void SetReducedMotion(bool on) {
        Settings s = GameSettings::Current();
        s.reducedMotion = on;
        GameSettings::Set(s);
    }
    // Launches into the mover's scene with the setting as given and sets the mover off; returns its object.
    engine::Transform* Open(const Mover& m, bool reducedMotion) {
        FreshInstall();
        SetReducedMotion(reducedMotion);
        Frame();
        if (m.scene != SCENE_NAME::TheEgg) {
            SceneUtils::GoToScene(m.scene);
            Frame();
            Frame();
        }
        if (m.setOff) m.setOff();
        engine::GameObject* obj = engine().Find(m.object);
        return obj ? &obj->transform() : nullptr;
    }
    // The furthest the object gets from `rest` over three seconds.
    float Travel(engine::Transform& t, const Pose& rest) {
        float most = 0;
        for (int i = 0; i < 180; ++i) {
            Frame();
            most = std::max(most, Distance(PoseOf(t), rest));
        }
        return most;
    }
};

// The pose a mover rests in: a sway's starting point, a rock's middle (no turn), a pulse's or a shake's
// scene scale (1).
Pose RestPose(engine::Transform& t) {
    Pose rest = PoseOf(t);
    engine::GameObject& obj = t.gameObject();
    if (auto* sway = obj.GetComponent<FloatingSway>()) rest.position = sway->pointA;
    if (obj.GetComponent<SimpleBounceRot>()) rest.rotation = engine::Quat::identity();
    if (obj.GetComponent<GameIconAnim>() || obj.name() == "LeaderboardButton") rest.scale = engine::Vec3::one();
    return rest;
}

}  // namespace

TEST_F(ReducedMotion, EachMoverRestsWithTheSettingOnAndMovesWithItOff) {
    for (const Mover& m : kMovers) {
        for (bool reduced : {true, false}) {
            SCOPED_TRACE(testing::Message() << m.what << (reduced ? ", reduced motion" : ", full motion"));
            engine::Transform* t = Open(m, reduced);
            ASSERT_NE(t, nullptr);
            const Pose rest = RestPose(*t);
            const float travel = Travel(*t, rest);
            if (reduced)
                EXPECT_LT(travel, 1e-4f);
            else
                EXPECT_GT(travel, 1e-3f);
        }
    }
}

TEST_F(ReducedMotion, TurningTheSettingOnDuringPlayStopsEachMoverAtRestAndOffStartsItAgain) {
    for (const Mover& m : kMovers) {
        if (m.setOff) continue;  // a one-off shake is decided when it starts
        SCOPED_TRACE(m.what);
        engine::Transform* t = Open(m, false);
        ASSERT_NE(t, nullptr);
        const Pose rest = RestPose(*t);
        for (int i = 0; i < 50; ++i) Frame();
        EXPECT_GT(Distance(PoseOf(*t), rest), 1e-4f) << "on its way when the setting changes";

        SetReducedMotion(true);
        Frame();
        EXPECT_LT(Travel(*t, rest), 1e-4f);

        SetReducedMotion(false);
        EXPECT_GT(Travel(*t, rest), 1e-3f);
    }
}
