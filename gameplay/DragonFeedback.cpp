#include "gameplay/DragonFeedback.h"

#include "core/Messenger.h"
#include "gameplay/DragonEgg.h"
#include "gameplay/DragonEggSpawner.h"
#include "platform/tween/Tweens.h"

void DragonFeedback::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonFeed, this, &DragonFeedback::OnDragonFeed);
}

void DragonFeedback::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonFeed, this, &DragonFeedback::OnDragonFeed);
}

void DragonFeedback::Start() {
    if (model) {
        _modelScale = model->transform().localScale();
        _modelPosition = model->transform().localPosition();
    }
    if (head) _headRest = head->transform().localRotation();
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        _renderers.emplace_back(r);
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    _lastFeed = egg ? egg->GetCurrentFeed() : 0;
    _started = true;
    ShowMood(egg && IsHungry(_lastFeed, egg->GetMaxFeed()));
}

void DragonFeedback::OnDragonFeed() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (!_started || !egg) return;
    const int feed = egg->GetCurrentFeed();
    // Only food raises the feed: the hunger of the time away lowers it, and a full dragon is not fed.
    if (feed > _lastFeed) Squash();
    _lastFeed = feed;
    ShowMood(IsHungry(feed, egg->GetMaxFeed()));
}

void DragonFeedback::ShowMood(bool hungry) {
    _hungry = hungry;
    if (snout) {
        const engine::MeshPtr& mouth = hungry ? hungryMouth : happyMouth;
        if (mouth) snout->mesh = mouth;
    }
    if (head)
        head->transform().setLocalRotation(
            hungry ? _headRest * engine::Quat::AngleAxis(kHeadDroopDegrees, engine::Vec3::right()) : _headRest);
    for (const engine::Ref<engine::MeshRenderer>& r : _renderers)
        if (r) r->tint = hungry ? kHungryTint : engine::Color::white();
}

// A bite is the player's own tap answered, as the egg's squash is, so it plays with reduced motion too.
void DragonFeedback::Squash() {
    if (!model) return;
    tween::KillTweensOf(*model);
    ApplySquash(0);
    tween::To<float>(
        *model, [this] { return _squash; }, [this](float v) { ApplySquash(v); }, 1.0f, kSquashSeconds)
        .SetLoops(2, tween::LoopType::Yoyo)
        .SetLink(*this);
}

// Squashed about its feet, which stand on the root's origin: lower and wider, the feet where they were.
void DragonFeedback::ApplySquash(float amount) {
    _squash = amount;
    if (!model) return;
    const float down = 1 - kSquash * amount, wide = 1 + kSquash * 0.5f * amount;
    model->transform().setLocalScale({_modelScale.x * wide, _modelScale.y * down, _modelScale.z * wide});
    model->transform().setLocalPosition({_modelPosition.x, _modelPosition.y * down, _modelPosition.z});
}
