/*
 * Builds the coin and diamond pieces of the main scene in code. AddCollectorsToMainScene first
 * puts the two collectors on scene-root objects, then, given a canvas, hangs the pickup spawn area
 * and the diamonds counter under it. Pickups are not built at that point: each template holds a
 * build function that fills a root object when a pickup is made from it. Visible children come
 * first; the gameplay component that refers to them is added afterwards and handed pointers to
 * them.
 */
#include "scenes/CollectorsSetup.h"

#include <memory>

#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "collectors/DiamondsCollectorUIManager.h"
#include "collectors/DiamondsCounterUI.h"
#include "gameplay/CandyConeSpawnManager.h"
#include "gameplay/PlusDiamonds.h"
#include "gameplay/PlusSpawner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ProceduralClips.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/EggBars.h"
#include "scenes/art/Icons.h"

namespace scenes {
namespace {

using engine::Vec2;

// Canvas units (the reference resolution is 1080 x 1920).
constexpr Vec2 kPickupSize{120, 120};
constexpr Vec2 kSpawnAreaSize{640, 420};
// With the size above, the area spans x -320 to 320 and y -290 to 130 about the canvas centre, so
// its lower edge stays 8 units above the top of the egg's bars, which is at -298.
constexpr Vec2 kSpawnAreaPosition{0, -80};  // over the egg, a little below the screen's centre
// At the 1080 reference width this counter covers x 564 to 1044 and the coin counter, just as
// wide, 36 to 516; a wider one would eat into the 48 units between them.
constexpr Vec2 kCounterSize{480, 110};      // the coins counter's width: any short count fits
constexpr Vec2 kCounterMargin{-36, -150};   // below the top bar, at the right edge

void AddCollectors(engine::Engine& engine) {
    CoinsCollector* coins = engine.CreateObject("CoinsCollector")->AddComponent<CoinsCollector>();
    coins->initialStash = 0;
    coins->testAddToStash = 5;
    coins->_initialMaxCoinsCapacity = 300;
    coins->_initialCoinsPerMinute = 2;
    coins->_coinsTickTimeInSeconds = 60;

    engine::GameObject* wallet = engine.CreateObject("DiamondsCollector");
    DiamondsCollector* diamonds = wallet->AddComponent<DiamondsCollector>();
    diamonds->initialStash = 0;
    diamonds->testAddToStash = 5;
}

// The icon's pop when the count changes; it rests between pops.
engine::AnimatorControllerPtr DiamondIconController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "DiamondIcon";
    c->AddTrigger("DiamondAdd");
    const int idle = c->AddState("Idle", engine::clips::Still());
    const int pop = c->AddState("DiamondAdd", engine::clips::SquashAndStretch(0.35f, 0.3f));
    c->defaultState = idle;
    c->AddAnyStateTransition(pop).When(engine::ConditionMode::If, "DiamondAdd");
    // No condition, only an exit time: the icon goes back to rest by itself when the clip has run
    // through, without a second trigger.
    c->AddTransition(pop, idle).ExitTime(1);
    return c;
}

}  // namespace

void AddDiamondsCounter(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* counter = engine.CreateObject("DiamondsCounter", &canvas);
    // Anchors and pivot are all the top right corner, so the margin runs from the canvas's corner
    // to the counter's own, and negative values move it inwards.
    engine::RectTransform::Ensure(*counter).Set({1, 1}, {1, 1}, {1, 1}, kCounterMargin, kCounterSize);
    AddCounterPanel(*counter);

    engine::GameObject* icon = engine.CreateObject("DiamondIcon", &counter->transform());
    engine::RectTransform::Ensure(*icon).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {55, 0}, {100, 100});
    auto* iconImage = icon->AddComponent<engine::Image>();
    iconImage->sprite = art::IconWhenDrawn(art::IconKind::Diamond);
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    auto* animator = icon->AddComponent<engine::Animator>(DiamondIconController());

    engine::GameObject* label = engine.CreateObject("DiamondsCountText", &counter->transform());
    // Stretched over the counter but pivoted at its left edge: starting at 120 and 120 narrower
    // than its parent, the label is 360 wide and ends flush with the right edge. The icon covers 5
    // to 105, which leaves a gap of 15.
    engine::RectTransform::Ensure(*label).Set({0, 0}, {1, 1}, {0, 0.5f}, {120, 0}, {-120, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "0";
    text->fontSize = 52;
    text->bold = true;
    text->alignment = engine::TextAlign::MiddleLeft;
    text->wrap = false;
    text->raycastTarget = false;

    auto* ui = counter->AddComponent<DiamondsCounterUI>();
    ui->diamondsCountText = text;
    ui->_diamondIconAnimator = animator;
    counter->AddComponent<DiamondsCollectorUIManager>();
}

namespace {

// Nothing starts the burst here: it does not play on awake, so whoever holds the returned pointer
// has to play it. With no steady rate, all 24 particles come out together at time 0.
engine::ParticleSystem* AddBurst(engine::GameObject& pickup, engine::Color color) {
    engine::GameObject* burst = pickup.engine().CreateObject("Burst", &pickup.transform());
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.1f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 24}};
    particles->shape = engine::ParticleShape::Sphere;
    particles->shapeRadius = 10;
    particles->startLifetime = {0.35f, 0.6f};
    // With the lifetimes above, a particle flies between 220 * 0.35 = 77 and 420 * 0.6 = 252
    // units, which carries it past the pickup's side, 60 from the middle.
    particles->startSpeed = {220, 420};
    particles->startSize = {14, 26};
    particles->startColor = color;
    particles->endSizeFactor = 0.2f;
    particles->endAlphaFactor = 0;
    return particles;
}

// A pickup: the picture takes the tap; the burst is its sibling, so that it outlives the picture.
template <class Pickup>
engine::TemplatePtr MakePickupTemplate(const char* name, art::IconKind icon, engine::Color burstColor) {
    auto t = std::make_shared<engine::Template>();
    t->name = name;
    // Made once per template: a pickup appears on many taps and painting the icon is far from free.
    engine::TexturePtr sprite = art::IconWhenDrawn(icon);
    // Captured by value, because the function runs after this call has returned and its locals are
    // gone.
    t->build = [sprite, burstColor](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).setSizeDelta(kPickupSize);
        engine::GameObject* picture = root.engine().CreateObject("Image", &root.transform());
        engine::RectTransform::Ensure(*picture).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->preserveAspect = true;
        engine::ParticleSystem* burst = AddBurst(root, burstColor);
        auto* pickup = root.AddComponent<Pickup>();
        pickup->_image = picture;
        pickup->_particleExplosion = burst;
    };
    return t;
}

void AddPickupSpawnArea(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* area = engine.CreateObject("CandyConeSpawnArea", &canvas);
    engine::RectTransform::Ensure(*area).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kSpawnAreaPosition,
                                             kSpawnAreaSize);
    auto* spawner = area->AddComponent<CandyConeSpawnManager>();
    spawner->_diamondPrefab = MakeDiamondPickupTemplate();
    spawner->_candyCanePrefab = MakeCandyCanePickupTemplate();
    spawner->_canvasParent = &canvas.gameObject();
    spawner->yMoveOffset = 6;
    spawner->diamondSpawnChance = 10;
    spawner->candyCaneSpawnChance = 20;
}

}  // namespace

engine::TemplatePtr MakeDiamondPickupTemplate() {
    return MakePickupTemplate<PlusDiamonds>("DiamondPickup", art::IconKind::Diamond, {0.55f, 0.85f, 1.0f, 1});
}

engine::TemplatePtr MakeCandyCanePickupTemplate() {
    return MakePickupTemplate<PlusSpawner>("CandyCanePickup", art::IconKind::CandyCane, {1.0f, 0.35f, 0.4f, 1});
}

// The collectors need no canvas, so they are made before the null check; the pieces after it take
// the canvas by reference and could not be called without one.
void AddCollectorsToMainScene(engine::Engine& engine, engine::Transform* canvas) {
    AddCollectors(engine);
    if (!canvas) return;
    AddPickupSpawnArea(engine, *canvas);
    AddDiamondsCounter(engine, *canvas);
}

}  // namespace scenes
