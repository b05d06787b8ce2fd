#pragma once
// Sends the primary pointer's presses to the UI. On the frame the pointer goes down it finds the topmost
// raycast target under it (an active, enabled Image, RawImage or Text with raycastTarget set; "topmost"
// is the one drawn last, see UIOrder.h) and, on that object or its nearest ancestor with an active,
// enabled handler, calls the pointer-down handlers and then the click handlers (Button, EventTrigger,
// or any component implementing the handler interfaces). Clicks are delivered on the press itself, the
// way a tap works; the pointer-up handlers get the release. A target with no handler above it still takes
// the press, so a panel over a button blocks it.
//
// A scene has one EventSystem; when it has several, only EventSystem::current() works.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/PressTargets.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    static EventSystem* current();  // of Engine::Current()
    static EventSystem* current(Engine& engine);

    // True when a raycast target lies under the pointer's current position: a world tap there should be
    // left to the UI.
    bool IsPointerOverUI() const;
    bool IsPointerOverGameObject() const { return IsPointerOverUI(); }

    // The topmost raycast target under a screen point, or nullptr.
    static Graphic* RaycastTopmost(Engine& engine, Vec2 screenPx);

    void Update() override;
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<GameObject> pressed_;    // the raycast target that took the last press
    PressTargets pressTargets_;  // what the last press could hit
};

}  // namespace engine
