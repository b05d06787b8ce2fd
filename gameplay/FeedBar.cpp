/*
 * Keeps the feed bar in step with the DragonFeed message: while the component is enabled, each
 * broadcast makes it read the current egg's feed afresh, since the message itself carries no
 * number.
 */
#include "gameplay/FeedBar.h"

#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<FeedBar> FeedBar::Instance;
static const engine::StaticReset kReset{"FeedBar", &FeedBar::ResetStatics};

void FeedBar::Awake() {
    // A second bar removes its own object and leaves Instance on the first.
    if (Instance && Instance.get() != this) {
        engine::Debug::LogError("Multiple instances of FeedBar detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void FeedBar::OnEnable() { Messenger::AddListener(MessengerKeys::DragonFeed, this, &FeedBar::UpdateCurrentPoints); }

void FeedBar::OnDisable() { Messenger::RemoveListener(MessengerKeys::DragonFeed, this, &FeedBar::UpdateCurrentPoints); }

// The hunger applied at start may come before the spawner has chosen the egg.
void FeedBar::UpdateCurrentPoints() {
    // Only the points come from the egg; the number after the slash is the maximum the slider
    // already holds, so that has to be set beforehand.
    if (const auto& egg = DragonEggSpawner::CurrentDragonEgg()) SetCurrentPointsDash(egg->GetCurrentFeed());
}
