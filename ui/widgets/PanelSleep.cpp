/*
 * Switches off a resting panel's children and graphics and later restores just those. Update
 * records what is on in parts_ and pictures_ before it turns anything off, and Wake turns the
 * recorded items on and empties both lists. In between, SetPartActive edits the list instead of
 * the object.
 */
#include "ui/widgets/PanelSleep.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Graphic.h"

namespace {

constexpr std::string_view kShowParameter = "Show";

}  // namespace

bool PanelSleep::AtRestOutOfView(const engine::Animator* animator) {
    if (!animator || animator->GetBool(kShowParameter) || animator->IsInTransition()) return false;
    const std::string_view state = animator->currentStateName();
    // "Down" is also the state during the slide, so it counts only once played through: at a
    // normalized time of 0.6 the panel is still moving.
    return state == "Hidden" || (state == "Down" && animator->currentNormalizedTime() >= 1);
}

void PanelSleep::Update(engine::GameObject& panel, const engine::Animator* animator) {
    if (asleep_ || !AtRestOutOfView(animator)) return;
    asleep_ = true;
    // Kept so that SetPartActive can tell the panel's direct children from deeper objects.
    panel_ = &panel;
    for (engine::Transform* child : panel.transform().children())
        if (child->gameObject().activeSelf()) parts_.push_back(&child->gameObject());
    for (engine::Graphic* picture : panel.GetComponents<engine::Graphic>())
        if (picture->enabled()) pictures_.push_back(picture);
    for (const engine::Ref<engine::GameObject>& part : parts_) part->SetActive(false);
    for (const engine::Ref<engine::Graphic>& picture : pictures_) picture->setEnabled(false);
}

void PanelSleep::Wake() {
    if (!asleep_) return;
    asleep_ = false;
    for (const engine::Ref<engine::GameObject>& part : parts_)
        if (part) part->SetActive(true);
    for (const engine::Ref<engine::Graphic>& picture : pictures_)
        if (picture) picture->setEnabled(true);
    parts_.clear();
    pictures_.clear();
    panel_.reset();
}

void PanelSleep::SetPartActive(engine::GameObject& part, bool active) {
    // Deeper objects keep their own state under a sleeping child; only the panel's children are put to sleep.
    const engine::Transform* parent = part.transform().parent();
    if (!asleep_ || !panel_ || parent != &panel_->transform()) {
        part.SetActive(active);
        return;
    }
    auto it = std::find_if(parts_.begin(), parts_.end(), [&](const auto& p) { return p.get() == &part; });
    // Listed once however often it is asked for; a part taken off the list stays hidden after
    // Wake.
    if (active && it == parts_.end()) parts_.push_back(&part);
    if (!active && it != parts_.end()) parts_.erase(it);
}
