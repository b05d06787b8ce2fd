/*
 * Assembles a sheet that slides over the main screen, from the canvas down to the title. The
 * animator is made first and then handed, with the close button, to the SlideUpView on the same
 * panel object. That view is what the caller gets back, so rows added to its object move with the
 * sheet.
 */
#include "scenes/SlidePanel.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/ScreenParts.h"
#include "scenes/animation/AnimatorControllers.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/SlideUpView.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
using namespace parts;

// Makes the title as two labels with the same key, each with its own LocalizedText so that both
// show the same words. The shadow comes first in the list, so the gold front is drawn over it.
void AddTitle(engine::GameObject& panel, const char* key) {
    const Place place = At({0.5f, 1}, {0, -40}, {760, 110});
    Place shadow = place;
    // Four units right and five down: the shadow stands at (4, -45), the front at (0, -40).
    shadow.position = shadow.position + Vec2{4, -5};
    for (auto [name, at, color] : {std::tuple{"Title", shadow, Color{0.55f, 0.32f, 0.14f, 1}},
                                   std::tuple{"TitleFront", place, Color{1.0f, 0.8f, 0.26f, 1}}}) {
        engine::GameObject* obj = AddChild(panel, name, at);
        AddLabel(*obj, "", 80)->color = color;
        auto* localized = obj->AddComponent<LocalizedText>();
        localized->key = key;
        localized->upperCase = true;
    }
}

engine::Button* AddCloseButton(engine::GameObject& panel, const std::string& name) {
    engine::GameObject* obj = AddChild(panel, name, At({1, 1}, {-28, -28}, {110, 110}));
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(art::IconKind::Close);
    image->preserveAspect = true;
    return obj->AddComponent<engine::Button>();
}

}  // namespace

SlideUpView& AddSlidePanel(engine::Engine& engine, const SlidePanelLayout& layout) {
    // Beside the tap power panel's canvas, over the main screen: no tap reaches the egg while it is up.
    engine::GameObject* canvas = engine.CreateObject(layout.name + "Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // The pivot is on the bottom edge, so offset 0 is the open position. With a height of 1160 the
    // hidden offset is -1320, which leaves the sheet's top 160 below the screen.
    engine::GameObject* panel =
        AddChild(*canvas, layout.name + "Panel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, layout.height}});
    // 1040 is the reference width of 1080 less the 40 taken off in the place above; change the two
    // together.
    AddPanelPicture(*panel, {1040, layout.height}, CreamPanel())->raycastTarget = true;
    // Hidden, it waits its own height and more below the bottom edge.
    auto* animator = panel->AddComponent<engine::Animator>(controllers::SlidePanel({0, -(layout.height + 160), 0}));
    animator->applyRootMotion = false;

    auto* slide = panel->AddComponent<SlideUpView>();
    slide->sleepWhenHidden = true;
    slide->animator = animator;
    slide->buttonClose = AddCloseButton(*panel, layout.name + "CloseButton");
    AddTitle(*panel, layout.titleKey);
    return *slide;
}

}  // namespace scenes
