/*
 * Describes the popup pieces as templates whose build functions fill a bare root object. Make
 * gives the overlays and the frame their zero scale, while MakeBody leaves a body's scale alone.
 * Both overlays are drawn by AddShadeWithHole and differ in the hole's size and place. The build
 * functions also hand the texts and buttons they create to the Popup and Popup_Body components
 * through their fields.
 */
#include "scenes/templates/PopupTemplates.h"

#include <memory>

#include "effects/CutoutMaskUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/Icons.h"
#include "scenes/templates/UiParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupBodies.h"
#include "ui/popups/SpotlightArea.h"
#include "ui/popups/WelcomeBack.h"

namespace scenes::templates {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kShade{0.04f, 0.06f, 0.14f, 0.7f};
constexpr Color kInk{0.3f, 0.18f, 0.08f, 1};
// Wide enough to cover the screen from any hole at scale 1; at 45 times the hole swallows the screen.
constexpr Vec2 kShadeSize{5000, 5000};

// Nothing is created here: `build` is stored and runs later on a root made from the template, so
// whatever it captures must outlive this call.
engine::TemplatePtr Make(const char* name, std::function<void(engine::GameObject&)> build) {
    auto t = std::make_shared<engine::Template>();
    t->name = name;
    t->scale = engine::Vec3::zero();
    t->build = std::move(build);
    return t;
}

// A dark screen with a round hole: the mask is the hole, the shade under it is drawn only outside it.
void AddShadeWithHole(engine::GameObject& hole, float holeDiameter) {
    // The fill is clear because this image only lends its outline to the mask. A corner radius of
    // half the side turns a square into a circle, so `holeDiameter` must equal the object's width
    // and height: 80 gives a radius of 40, 420 gives 210.
    engine::Image* shape = AddPanel(hole, Color::clear(), holeDiameter * 0.5f);
    (void)shape;
    hole.AddComponent<engine::Mask>();
    // As a child of the hole, the shade grows along with it. Centred there, it reaches 2500 units
    // each way, more than the 1920-unit height of the reference screen.
    engine::GameObject* shade = AddPlaced(hole, "Shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kShadeSize);
    auto* cutout = shade->AddComponent<CutoutMaskUI>();
    cutout->color = kShade;
    // The overlay takes no presses: the controller's blocker does while the popup is up, and nothing at all
    // while the overlay blows up after the close.
    cutout->raycastTarget = false;
}

// Hangs a text from the top edge of the body: `top` is the distance down to its upper edge,
// negated because y runs up. The anchors stretch it across the width, and the -60 leaves 30 units
// free on each side.
engine::Text* AddBodyText(engine::GameObject& body, const char* name, float top, float height, float fontSize,
                          bool bold, Color color = kInk) {
    engine::GameObject* obj = AddPlaced(body, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-60, height});
    return AddLabel(*obj, fontSize, color, bold);
}

// Measured from the top as in AddBodyText. Rows are stacked by hand, so the next one must start
// below `top` + `size`: the Collector icon ends at 10 + 180 = 190 and its message starts at 200.
engine::GameObject* AddIcon(engine::GameObject& body, art::IconKind kind, float top, float size) {
    engine::GameObject* obj = AddPlaced(body, "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {size, size});
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(kind, 256);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return obj;
}

engine::TemplatePtr MakeFrame() {
    return Make("Popup", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 1060});
        engine::GameObject* panel = AddFilling(root, "Panel");
        AddPanel(*panel, {1.0f, 0.96f, 0.86f, 1}, 56, true);  // takes the presses that miss its buttons
        engine::GameObject* header = AddPlaced(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170});
        AddPanel(*header, {0.96f, 0.58f, 0.16f, 1}, 56);
        engine::GameObject* back = AddPlaced(*header, "TitleBack", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-120, 0});
        engine::Text* title = AddLabel(*back, 58, {0.55f, 0.27f, 0.05f, 1}, true);
        title->wrap = false;
        engine::GameObject* front = AddPlaced(*header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-120, 0});
        engine::Text* titleFront = AddLabel(*front, 58, Color::white(), true);
        titleFront->wrap = false;

        // The caption of this button stays unused; the cross takes its place, inset by 22 units on
        // each side, which makes it 76 wide in a button of 120.
        CaptionedButton close =
            AddButton(root, "ButtonClose", {1, 1}, {-20, -20}, {120, 120}, {0.8f, 0.26f, 0.2f, 1}, 1);
        engine::GameObject* cross = AddFilling(close.button->gameObject(), "Icon", 22);
        auto* crossImage = cross->AddComponent<engine::Image>();
        crossImage->sprite = art::IconWhenDrawn(art::IconKind::Close, 128);
        crossImage->preserveAspect = true;
        crossImage->raycastTarget = false;

        CaptionedButton gotIt =
            AddButton(root, "ButtonGotIt", {0.5f, 0}, {0, 120}, {560, 150}, {0.28f, 0.68f, 0.3f, 1}, 62);
        // Fits between the header and the button. It is 1060 - 450 = 610 high and sits 15 above
        // the centre, so it spans 240 to 850 from the frame's bottom; the button ends at 120 + 75
        // = 195 and the header begins at 1060 - 170 = 890. A change to any of these heights must
        // be carried over here.
        engine::GameObject* body = AddPlaced(root, "BodyContainer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 15}, {-40, -450});

        auto* popup = root.AddComponent<Popup>();
        popup->_buttonClose = close.button;
        popup->_buttonGotIt = gotIt.button;
        popup->_buttonGotItText = gotIt.caption;
        popup->_titlePopup = title;
        popup->_titlePopupFront = titleFront;
        popup->_bodyContainer = body;
    });
}

// Stretches the root over its parent before `fill` runs, so the tops and widths passed to
// AddBodyText and AddIcon count from the parent's edges.
engine::TemplatePtr MakeBody(const char* name, std::function<void(engine::GameObject&)> fill) {
    auto t = std::make_shared<engine::Template>();
    t->name = name;
    t->build = [fill = std::move(fill)](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill(root);
    };
    return t;
}

}  // namespace

PopupTemplates MakePopupTemplates(Vec2 spotlightAnchor, Vec2 spotlightCentre) {
    PopupTemplates t;
    t.backdrop = Make("BackdropFullScreen", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // A small hole in the middle, hidden by the popup; blown up, it opens the screen from the centre out.
        engine::GameObject* hole = AddPlaced(root, "Hole", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        // Blown up 45 times, the hole is 80 * 45 = 3600 units across, while the diagonal of a 1080
        // x 1920 screen is about 2203.
        AddShadeWithHole(*hole, 80);
        root.AddComponent<SpotlightArea>();
    });
    // Captured by value, since the build function runs after this call has returned.
    t.spotlight = Make("SpotlightCoinsCollectorButton", [spotlightAnchor, spotlightCentre](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set(spotlightAnchor, spotlightAnchor, {0.5f, 0.5f}, spotlightCentre,
                                                {420, 420});
        AddShadeWithHole(root, 420);
        root.AddComponent<SpotlightArea>();
    });
    t.frame = MakeFrame();
    t.bodyDiamondsDaily = MakeBody("Popup_BodyDiamondsDaily", [](engine::GameObject& body) {
        AddIcon(body, art::IconKind::Diamond, 20, 220);
        body.AddComponent<Popup_BodyDiamondsDaily>()->_text = AddBodyText(body, "Text", 270, 300, 56, false);
    });
    t.bodyCollectorUnlocked = MakeBody("Popup_BodyCCUnlocked", [](engine::GameObject& body) {
        AddIcon(body, art::IconKind::Collector, 10, 180);
        auto* b = body.AddComponent<Popup_BodyCCUnlocked>();
        b->_messageUnlocked = AddBodyText(body, "Message", 200, 130, 58, true);
        b->_textUnlocked = AddBodyText(body, "Text", 340, 260, 46, false);
    });
    // The rows share the container's 610 units: the last starts at 534 and is 64 high, ending at
    // 598. The two description lines touch (470 + 64 = 534), so they read as one paragraph.
    t.bodyChristmas = MakeBody("Popup_BodyChristmas", [](engine::GameObject& body) {
        auto* b = body.AddComponent<Popup_BodyChristmas>();
        b->_textCongrat = AddBodyText(body, "Congrat", 10, 100, 66, true, {0.75f, 0.12f, 0.12f, 1});
        b->_textBonus1 = AddBodyText(body, "Bonus1", 120, 70, 46, false);
        AddIcon(body, art::IconKind::Gift, 200, 150);
        b->_textBonus2 = AddBodyText(body, "Bonus2", 360, 90, 64, true, {0.1f, 0.45f, 0.8f, 1});
        b->_textDescrPart1 = AddBodyText(body, "DescrPart1", 470, 64, 41, false);
        b->_textDescrPart2 = AddBodyText(body, "DescrPart2", 534, 64, 41, false);
    });
    t.bodyWelcomeBack = MakeBody("Popup_BodyWelcomeBack", [](engine::GameObject& body) {
        // Down to the top of the frame's button; the body fills in its lines and their size when it starts.
        engine::Text* text = AddBodyText(body, "Text", 0, 580, 42, false);
        body.AddComponent<Popup_BodyWelcomeBack>()->_text = text;
    });
    return t;
}

}  // namespace scenes::templates
