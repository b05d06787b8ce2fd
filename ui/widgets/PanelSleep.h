#pragma once
// Puts a sliding panel to sleep once it has come to rest out of view, and wakes it as it starts to slide up:
// a closed panel would otherwise be built into every frame and walked by every press, all of it below the
// bottom edge. Asleep, the objects on the panel are inactive and the panel's own pictures switched off.
// The panel's animator has the bool parameter "Show" and the states "Hidden" (at the start) and "Down" (slid
// down), as the scene's slide-panel controller makes them.
//
// Only what was on goes to sleep, and only that wakes: a part the owner has hidden stays hidden. An owner
// that shows or hides a part of a sleeping panel does so through SetPartActive, and the part wakes (or not)
// as it asked.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Graphic;
}  // namespace engine

class PanelSleep {
public:
    // Once a frame: puts the parts of `panel` to sleep when its animator rests out of view.
    void Update(engine::GameObject& panel, const engine::Animator* animator);
    // Before the panel slides up: everything that went to sleep is as it was.
    void Wake();
    // Shows or hides an object on the panel; while the panel sleeps, as the object will be on waking.
    void SetPartActive(engine::GameObject& part, bool active);
    bool asleep() const { return asleep_; }

    static bool AtRestOutOfView(const engine::Animator* animator);

private:
    bool asleep_ = false;
    engine::Ref<engine::GameObject> panel_;
    std::vector<engine::Ref<engine::GameObject>> parts_;
    std::vector<engine::Ref<engine::Graphic>> pictures_;
};
