#pragma once
// The popups' templates: the two overlays (a full-screen dark backdrop and a spotlight round the coins
// collector button), the popup frame and the four bodies. Overlays and frame are made at scale 0, as they
// start, so the frame they are copied in shows nothing before they begin to grow.
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace scenes::templates {

struct PopupTemplates {
    engine::TemplatePtr backdrop, spotlight, frame;
    engine::TemplatePtr bodyCollectorUnlocked, bodyDiamondsDaily, bodyChristmas, bodyWelcomeBack;
};

// The spotlight's hole stands round the coins collector button: its centre at `spotlightCentre` canvas units
// from the screen's point `spotlightAnchor` (fractions of the screen, from the bottom left, y up).
PopupTemplates MakePopupTemplates(engine::Vec2 spotlightAnchor, engine::Vec2 spotlightCentre);

}  // namespace scenes::templates
