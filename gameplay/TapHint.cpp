#include "gameplay/TapHint.h"

#include "core/Messenger.h"
#include "gameplay/DragonEgg.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "persistence/GameSettings.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

void TapHint::OnEnable() {
    // The cracking tap is an egg tap as well: whichever of the two this hears first, the dragon's hint has
    // to be what is left, so only the egg's hint goes here.
    _eggTapped = TapController::OnEggTapped.Connect([this] {
        if (_shown == Shown::TapEgg) Show(Shown::None);
    });
    Messenger::AddListener(MessengerKeys::DragonFeed, this, &TapHint::OnDragonFeed);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &TapHint::OnDragonEggCracked);
}

void TapHint::OnDisable() {
    _eggTapped.disconnect();
    Messenger::RemoveListener(MessengerKeys::DragonFeed, this, &TapHint::OnDragonFeed);
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &TapHint::OnDragonEggCracked);
}

void TapHint::Start() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (egg && egg->GetCurrentHealth() <= 0)
        ShowForDragon();
    else
        Show(Shown::TapEgg);
    _started = true;
}

void TapHint::OnDragonEggCracked() { ShowForDragon(); }

void TapHint::OnDragonFeed() {
    if (_started && _shown == Shown::FeedDragon) Show(Shown::None);
}

// A full dragon takes no food, so it is not offered any.
void TapHint::ShowForDragon() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    Show(egg && egg->GetCurrentFeed() < egg->GetMaxFeed() ? Shown::FeedDragon : Shown::None);
}

void TapHint::Show(Shown what) {
    _shown = what;
    if (what != Shown::None && hintText) {
        const char* key = what == Shown::FeedDragon ? "MAIN_HINT_FEED_DRAGON" : "MAIN_HINT_TAP_EGG";
        hintText->text = Lang::Instance ? Lang::Instance->GetTranslation(key) : key;
    }
    if (panel) panel->SetActive(what != Shown::None);
    Bob(what != Shown::None);
}

// The arrow moves only while it is shown, and not at all for a player who asked for reduced motion.
void TapHint::Bob(bool on) {
    auto* rect = arrow ? arrow->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || on == _bob.IsActive()) return;
    if (!on) {
        _bob.Kill();
        rect->setAnchoredPosition(_arrowRest);
        return;
    }
    if (GameSettings::Current().reducedMotion) return;
    _arrowRest = rect->anchoredPosition();
    _bob = tween::AnchorPosTo(*rect, _arrowRest + engine::Vec2{0, kArrowBob}, kArrowBobSeconds)
               .SetEase(tween::Ease::InOutSine)
               .SetLoops(-1, tween::LoopType::Yoyo);
}
