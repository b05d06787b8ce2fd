// What a press can hit, against the plain way of finding it: every placed UI object walked in drawing order,
// each raycast target's rect placed by its full local-to-world matrix. The quick walk must find the same
// target for every point, on every layout: unrotated ones (placed without matrices), rotated, scaled to
// nothing, moved out of range, with pieces switched off or destroyed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PressTargets.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIOrder.h"

using namespace engine;

namespace {

Graphic* ReferenceTopmost(Engine& engine, Vec2 p) {
    Graphic* top = nullptr;
    const float screenHeight = float(engine.application().screenHeight);
    ForEachPlacedUIObject(engine, [&](Canvas&, GameObject& obj, const UIPlacement& at) {
        for (auto& c : obj.components()) {
            auto* g = ComponentAs<Graphic>(c.get());
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            if (g->rectTransform() && ScreenRectOf(at.rect, at.localToWorld(), screenHeight).Contains(p)) top = g;
        }
    });
    return top;
}

struct Layout {
    std::string name;
    // Changes made to every element after it is laid out (seeded by its place in the tree).
    void (*shape)(GameObject& element, RandomSource& random);
};

void Plain(GameObject&, RandomSource&) {}

void Rotated(GameObject& o, RandomSource& r) {
    if (r.Range(0, 3) == 0) o.transform().setLocalEulerAngles({0, 0, r.Range(-40.0f, 40.0f)});
}

void Tilted(GameObject& o, RandomSource& r) {
    if (r.Range(0, 4) == 0) o.transform().setLocalEulerAngles({r.Range(-60.0f, 60.0f), r.Range(-60.0f, 60.0f), 0});
}

void Scaled(GameObject& o, RandomSource& r) {
    const float scales[] = {0.0f, -1.0f, 0.5f, 2.0f, 1e-20f};
    if (r.Range(0, 3) == 0) o.transform().setLocalScale({scales[r.Range(0, 5)], scales[r.Range(0, 5)], 1});
}

void OutOfRange(GameObject& o, RandomSource& r) {
    const float far = r.Range(0, 2) ? std::numeric_limits<float>::infinity() : 3e38f;
    if (r.Range(0, 6) == 0) o.transform().setLocalPosition({far, 10, 0});
    if (r.Range(0, 6) == 0) o.transform().setLocalScale({1, std::numeric_limits<float>::quiet_NaN(), 1});
}

// Below the canvases' own children, so that something is left to press.
void SwitchedOff(GameObject& o, RandomSource& r) {
    if (o.transform().parent()->gameObject().GetComponent<Canvas>()) return;
    if (r.Range(0, 5) == 0) o.SetActive(false);
    if (auto* g = o.GetComponent<Graphic>(); g && r.Range(0, 4) == 0) g->raycastTarget = false;
    if (auto* g = o.GetComponent<Graphic>(); g && r.Range(0, 5) == 0) g->setEnabled(false);
    if (r.Range(0, 7) == 0) o.engine().Destroy(&o);
}

std::string LayoutName(const testing::TestParamInfo<Layout>& info) { return info.param.name; }
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class PressTargetsTest : public testing::TestWithParam<Layout> {
protected:
    PressTargetsTest() {
        e.application().screenWidth = 540;
        e.application().screenHeight = 960;
        e.CreateObject("EventSystem")->AddComponent<EventSystem>();
        random.Seed(7);
    }

    // A few levels of elements, some with images or texts, some empty holders, scattered over the screen.
    void Grow(Transform& parent, int depth) {
        const int count = random.Range(1, 5);
        for (int i = 0; i < count; ++i) {
            GameObject* o = e.CreateObject("Element", &parent);
            RectTransform::Ensure(*o).Set({random.Range(0.0f, 0.5f), random.Range(0.0f, 0.5f)},
                                          {random.Range(0.5f, 1.0f), random.Range(0.5f, 1.0f)},
                                          {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                                          {random.Range(-200.0f, 200.0f), random.Range(-300.0f, 300.0f)},
                                          {random.Range(-100.0f, 300.0f), random.Range(-100.0f, 300.0f)});
            const int kind = random.Range(0, 3);
            if (kind == 0) o->AddComponent<Image>();
            if (kind == 1) o->AddComponent<Text>()->raycastTarget = random.Range(0, 2) == 0;
            GetParam().shape(*o, random);
            if (depth > 0) Grow(o->transform(), depth - 1);
        }
    }

    Engine e;
    RandomSource random;
};

TEST_P(PressTargetsTest, FindTheSameTargetAsEveryObjectPlacedByItsMatrix) {
    for (int sort : {0, 1}) {
        GameObject* root = e.CreateObject("Canvas " + std::to_string(sort));
        root->AddComponent<Canvas>()->sortingOrder = sort;
        if (sort) root->transform().setLocalScale({1.25f, 0.75f, 1});
        Grow(root->transform(), 3);
    }
    e.Step(1.0f / 60);  // what was destroyed is gone
    PressTargets targets;
    targets.Build(e);
    int hits = 0;
    for (int y = -20; y <= 980; y += 7)
        for (int x = -20; x <= 560; x += 7) {
            const Vec2 p{float(x), float(y)};
            Graphic* expected = ReferenceTopmost(e, p);
            ASSERT_EQ(targets.Topmost(p), expected) << "at " << x << "," << y;
            ASSERT_EQ(PressTargets::TopmostNow(e, p), expected) << "at " << x << "," << y;
            ASSERT_EQ(EventSystem::RaycastTopmost(e, p), expected) << "at " << x << "," << y;
            hits += expected != nullptr;
        }
    EXPECT_GT(hits, 100) << "the layout covers too little of the screen to show anything";
    // Exactly on the edges, where a rect off by the last bit would answer differently.
    for (const PressTarget& t : targets.targets()) {
        const Rect r = t.screen;
        for (Vec2 p : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x, r.y + r.height * 0.5f},
                       Vec2{r.x + r.width * 0.5f, r.y + r.height}})
            ASSERT_EQ(targets.Topmost(p), ReferenceTopmost(e, p)) << "at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PressTargetsTest,
                         testing::Values(Layout{"Plain", Plain}, Layout{"Rotated", Rotated}, Layout{"Tilted", Tilted},
                                         Layout{"Scaled", Scaled}, Layout{"OutOfRange", OutOfRange},
                                         Layout{"SwitchedOff", SwitchedOff}),
                         LayoutName);

// The walk passes over objects with nothing to hit; an image below such a holder must still be found.
TEST(PressTargets, ATargetBelowEmptyHoldersIsFound) {
    Engine e;
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* at = &canvas->transform();
    for (int i = 0; i < 4; ++i) {
        GameObject* holder = e.CreateObject("Holder", at);
        RectTransform::Ensure(*holder).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        at = &holder->transform();
    }
    GameObject* image = e.CreateObject("Image", at);
    RectTransform::Ensure(*image).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* graphic = image->AddComponent<Image>();
    e.CreateObject("Leaf", at);  // no graphic, no children: passed over
    const Vec2 centre{float(e.application().screenWidth) / 2, float(e.application().screenHeight) / 2};
    EXPECT_EQ(PressTargets::TopmostNow(e, centre), graphic);
    EXPECT_EQ(PressTargets::TopmostNow(e, {1, 1}), nullptr);
}

}  // namespace
