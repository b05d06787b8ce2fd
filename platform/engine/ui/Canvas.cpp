/*
 * Fits root canvases to the screen and converts points between screen and UI space. Refresh works
 * out the size in canvas units, stores it in size_, then places and scales the transform. Element
 * layout reads the stored size through size(), so anchored positions have to be collected before
 * it changes and written back after.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

void CollectRects(Transform& t, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    for (Transform* c : t.children()) {
        if (auto* rt = c->gameObject().rectTransform()) out.push_back({rt, rt->anchoredPosition()});
        CollectRects(*c, out);
    }
}

}  // namespace

const std::vector<Canvas*>& Canvas::All(Engine& engine) { return ComponentRegistry<Canvas>::Of(engine).items(); }

void Canvas::Awake() {
    ComponentRegistry<Canvas>::Of(engine()).Add(this);
    Refresh();
}

void Canvas::OnDestroy() { ComponentRegistry<Canvas>::Of(engine()).Remove(this); }

// Blends the two ratios as logarithms, so doubling one side and halving the other cancel out: a
// 2160 x 960 screen on a 1080 x 1920 reference gives logs 1 and -1, and at 0.5 the factor is 2^0 =
// 1.
float Canvas::scaleFactor() const {
    const Application& app = engine().application();
    if (app.screenWidth <= 0 || app.screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    float logW = std::log2(float(app.screenWidth) / referenceResolution.x);
    float logH = std::log2(float(app.screenHeight) / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::computeSize() const {
    const Application& app = engine().application();
    float s = scaleFactor();
    return {float(app.screenWidth) / s, float(app.screenHeight) / s};
}

Vec2 Canvas::size() const { return laidOut_ ? size_ : computeSize(); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const Application& app = engine().application();
    Vec2 next = computeSize();
    if (!laidOut_ || next != size_) {
        std::vector<std::pair<RectTransform*, Vec2>> kept;
        if (laidOut_) CollectRects(transform(), kept);  // measured against the old size
        size_ = next;
        laidOut_ = true;
        // A direct child anchored to the right edge at -20 goes from local x 520 to 580 when the
        // width grows from 1080 to 1200.
        for (auto& [rt, anchored] : kept) rt->setAnchoredPosition(anchored);
    }
    Transform& t = transform();
    float s = scaleFactor();
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
    auto over = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    t.setPosition({float(app.screenWidth) * 0.5f, float(app.screenHeight) * 0.5f, 0});
    t.setRotation(Quat::identity());
    // Dividing by the parent's scale leaves the canvas at s in the world; a parent scale near zero
    // is not divided by.
    t.setLocalScale({over(s, parentScale.x), over(s, parentScale.y), over(1, parentScale.z)});
}

Vec3 ScreenToUIWorld(Engine& engine, Vec2 p) { return {p.x, float(engine.application().screenHeight) - p.y, 0}; }

Vec2 UIWorldToScreen(Engine& engine, Vec3 p) { return {p.x, float(engine.application().screenHeight) - p.y}; }

}  // namespace engine
