/*
 * Builds the main screen's overlay pieces under a canvas: the two bars, the coin counter, the
 * first-steps hint and the level-up banner. Small helpers give the texts and panels a common look
 * and switch off their raycasts, so that they do not catch taps. Each piece is a root object with
 * its visible children, and the gameplay component on the root is handed pointers to the parts it
 * drives. Both bars come from one function template and differ in name, colour, component and
 * level badge.
 */
#include "scenes/EggBars.h"

#include "gameplay/CoinCounter.h"
#include "gameplay/FeedBar.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelUpBanner.h"
#include "gameplay/TapHint.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/Icons.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

// Canvas units (the reference resolution is 1080 x 1920): the bars sit under the egg.
constexpr Vec2 kBarSize{700, 64};
// The shift of 40 to the right makes room for the level badge: the bar covers x -310 to 390 and
// the badge reaches out to -408, so the two together stand nearly centred.
constexpr Vec2 kBarPosition{40, -330};
constexpr float kBadgeSize = 116;
// Over the dragon's horns, clear of the buttons above; wide enough for the longest, "Уровень 2,15 млрд!".
constexpr Vec2 kLevelUpSize{920, 140};
constexpr Vec2 kLevelUpPosition{0, 345};

struct BarLook {
    const char* name;
    Color fill;
};

engine::GameObject* AddChild(engine::GameObject& parent, const char* name) {
    return parent.engine().CreateObject(name, &parent.transform());
}

// Defaults for a single centred line; callers change what differs after the call, as the coin
// count does with its alignment and the hint with its wrapping.
engine::Text* AddText(engine::GameObject& obj, float fontSize) {
    auto* text = obj.AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = true;
    text->alignment = engine::TextAlign::MiddleCenter;
    text->wrap = false;
    text->raycastTarget = false;
    return text;
}

engine::Image* AddPanel(engine::GameObject& obj, Color color, float cornerRadius) {
    auto* image = obj.AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

// A bar: the slider's back, its fill, the number on it and, for the health bar, the level badge at its left.
template <class Bar>
Bar* AddBar(engine::Engine& engine, engine::Transform& canvas, const BarLook& look, bool withLevel) {
    engine::GameObject* root = engine.CreateObject(look.name, &canvas);
    engine::RectTransform::Ensure(*root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kBarPosition, kBarSize);
    AddPanel(*root, {0.16f, 0.12f, 0.1f, 0.75f}, 30);

    engine::GameObject* area = AddChild(*root, "Fill Area");
    // The negative size of a stretched rectangle is split between both sides, so the fill area
    // lies 6 units inside the back all round: 700 by 64 becomes 688 by 52.
    engine::RectTransform::Ensure(*area).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    engine::GameObject* fill = AddChild(*area, "Fill");
    engine::RectTransform::Ensure(*fill).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddPanel(*fill, look.fill, 24);

    auto* slider = root->AddComponent<engine::Slider>();
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->interactable = false;  // a bar to read, not a control
    slider->setMinValue(0);
    slider->UpdateVisuals();

    engine::GameObject* value = AddChild(*root, "Value");
    engine::RectTransform::Ensure(*value).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = root->AddComponent<Bar>();
    bar->slider = slider;
    bar->currentPointsText = AddText(*value, 44);
    // A plain run-time condition, so this branch is compiled for both bar types: FeedBar needs a
    // `levelText` member too, although it is not set for that bar here.
    if (withLevel) {
        engine::GameObject* badge = AddChild(*root, "Level");
        engine::RectTransform::Ensure(*badge).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {-40, 0},
                                                  {kBadgeSize, kBadgeSize});
        // Half the side as the corner radius turns the square badge into a circle: 116 / 2 = 58.
        AddPanel(*badge, {0.95f, 0.62f, 0.16f, 1}, kBadgeSize / 2);
        bar->levelText = AddText(*badge, 54);
        bar->levelText->text = "1";
    }
    return bar;
}

}  // namespace

engine::Image* AddCounterPanel(engine::GameObject& counter) {
    // Dark enough for white digits over the brightest cloud, light enough to let the sky show through.
    return AddPanel(counter, {0.1f, 0.14f, 0.24f, 0.5f}, 55);
}

// Both bars are made in the same place, one over the other, so they are readable only while one of
// them is hidden. The badge is a child of the health bar's root and goes out of sight with it.
EggBars AddEggBars(engine::Engine& engine, engine::Transform& canvas) {
    EggBars bars;
    bars.health = AddBar<HealthBar>(engine, canvas, {"HealthBar", {0.9f, 0.22f, 0.2f, 1}}, true);
    bars.feed = AddBar<FeedBar>(engine, canvas, {"FeedBar", {0.46f, 0.82f, 0.26f, 1}}, false);
    return bars;
}

void AddCoinCounter(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* counter = engine.CreateObject("CoinsCounter", &canvas);
    // Wide enough for the longest short count ("2,14 млрд") beside the diamonds counter's own.
    engine::RectTransform::Ensure(*counter).Set({0, 1}, {0, 1}, {0, 1}, {36, -150}, {480, 110});
    AddCounterPanel(*counter);

    engine::GameObject* icon = AddChild(*counter, "CoinIcon");
    engine::RectTransform::Ensure(*icon).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {55, 0}, {100, 100});
    auto* image = icon->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(art::IconKind::Coin);
    image->preserveAspect = true;
    image->raycastTarget = false;

    engine::GameObject* label = AddChild(*counter, "CoinsCountText");
    engine::RectTransform::Ensure(*label).Set({0, 0}, {1, 1}, {0, 0.5f}, {120, 0}, {-120, 0});
    auto* text = AddText(*label, 52);
    text->alignment = engine::TextAlign::MiddleLeft;
    text->text = "0";
    counter->AddComponent<CoinCounter>()->coinsCountText = text;
}

void AddTapHint(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* hint = engine.CreateObject("TapHint", &canvas);
    // 110 below the bars' middle is y -440, so the hint covers -490 to -390: under the bars, which
    // end at -362, and 2 units clear of the badge, which ends at -388.
    engine::RectTransform::Ensure(*hint).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kBarPosition.y - 110},
                                             {900, 100});
    // The panel is a child, and the TapHint component sits on the root above it, so the panel can
    // be switched off while the component's own object stays active.
    engine::GameObject* panel = AddChild(*hint, "TapHintPanel");
    engine::RectTransform::Ensure(*panel).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddPanel(*panel, {0.1f, 0.14f, 0.24f, 0.45f}, 40);
    // The arrow at the left points up, past the bar, at the egg or the dragon the line speaks of.
    engine::GameObject* arrow = AddChild(*panel, "TapHintArrow");
    engine::RectTransform::Ensure(*arrow).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {80, 80});
    AddText(*arrow, 52)->color = {1.0f, 0.82f, 0.3f, 1};
    arrow->GetComponent<engine::Text>()->text = "\u25B2";
    engine::GameObject* label = AddChild(*panel, "TapHintText");
    // The label is 740 wide with its middle moved 40 to the right, so it covers 120 to 860 of the
    // 900 wide panel, while the arrow covers 20 to 100.
    engine::RectTransform::Ensure(*label).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-160, 0});
    auto* text = AddText(*label, 40);
    text->wrap = true;
    auto* component = hint->AddComponent<TapHint>();
    component->panel = panel;
    component->hintText = text;
    component->arrow = arrow;
}

void AddLevelUpBanner(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* banner = engine.CreateObject("LevelUpBanner", &canvas);
    engine::RectTransform::Ensure(*banner).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kLevelUpPosition,
                                               kLevelUpSize);
    // The sparks hang under the banner's root, not under the panel, so that switching the panel
    // off does not cut them short.
    auto* sparks = AddChild(*banner, "LevelUpSparks")->AddComponent<engine::ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = 0.1f;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, 40}};
    sparks->shape = engine::ParticleShape::Sphere;
    sparks->shapeRadius = 60;
    sparks->startLifetime = {0.5f, 0.9f};
    sparks->startSpeed = {380, 720};
    sparks->startSize = {16, 30};
    sparks->startColor = {1.0f, 0.86f, 0.32f, 1};
    sparks->endSizeFactor = 0.2f;
    sparks->endAlphaFactor = 0;

    engine::GameObject* panel = AddChild(*banner, "LevelUpPanel");
    engine::RectTransform::Ensure(*panel).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The radius is half the height, 70, which makes the banner's ends half circles.
    AddPanel(*panel, {0.95f, 0.62f, 0.16f, 1}, kLevelUpSize.y / 2);
    engine::GameObject* label = AddChild(*panel, "LevelUpText");
    engine::RectTransform::Ensure(*label).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0});
    auto* component = banner->AddComponent<LevelUpBanner>();
    component->panel = panel;
    component->levelText = AddText(*label, 76);
    component->burst = sparks;
}

}  // namespace scenes
