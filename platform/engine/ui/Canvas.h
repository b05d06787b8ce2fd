#pragma once
// A screen-space overlay canvas: the root of a UI tree, drawn over the 3D scene.
//
// UI space: the canvas lays itself over the screen with UI world coordinates in screen pixels, origin at
// the bottom left and y up (so "up" on screen is +y, as UI code expects); its transform sits at the
// screen's centre, scaled by scaleFactor, and its rect is the screen measured in canvas units. Elements
// below it are placed by RectTransforms in canvas units.
//
// Scaling: the reference resolution is fitted to the screen by matching width (0), height (1) or a
// geometric blend of both (0.5, the default).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn later, over the others.
    int sortingOrder = 0;

    // UI world units (screen pixels) per canvas unit at Application's screen size.
    float scaleFactor() const;
    // The canvas's rect size in canvas units, as last laid out.
    Vec2 size() const;
    // A canvas with no canvas above it; a canvas inside another is laid out and drawn as part of it.
    bool isRootCanvas() const;

    // Lays the canvas over the current screen. When its size in canvas units has changed since last time, the
    // elements keep their anchored positions (they move with their anchors). The frame builder calls it
    // every frame; RectTransform calls it before screen measurements.
    void Refresh();

    // Every canvas of an engine (nested ones too), in the order they woke up.
    static const std::vector<Canvas*>& All(Engine& engine);

    void Awake() override;
    void OnDestroy() override;

private:
    Vec2 computeSize() const;
    Vec2 size_;
    bool laidOut_ = false;
};

// Screen pixels (origin top left, y down) to UI world space (origin bottom left, y up), and back.
Vec3 ScreenToUIWorld(Engine& engine, Vec2 screenPx);
Vec2 UIWorldToScreen(Engine& engine, Vec3 uiWorld);

}  // namespace engine
