/*
 * Polls the pointer every frame, and a press that lands on the egg runs the whole tap in one go:
 * the signal first, then the label, the animation trigger, the pickup broadcast, the sound and the
 * analytics event. The label's text is kept together with the power it was made for. Each floating
 * copy is handed to its own component, so nothing here tracks it afterwards.
 */
#include "gameplay/TapController.h"

#include "audio/AudioManager.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlusTextFly.h"
#include "gameplay/TapRay.h"
#include "localization/Lang.h"
#include "persistence/CONS.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"

void TapController::Start() { animator = GetComponent<engine::Animator>(); }

void TapController::Update() {
    // The ray comes last in the test, so it is cast only on the frame of a press while tapping is
    // allowed.
    if (engine::Input::GetMouseButtonDown(0) && isTappable && PointerHitsEgg()) OnTapped();
    RefreshPlusText();
}

// The text is made anew only when the power has changed: this runs every frame on every egg.
void TapController::RefreshPlusText() {
    const int power = GameManager::TapPower();
    // The kept power starts at 0, so without the empty test a power of 0 would leave an unset text
    // blank.
    if (power == _plusTextPower && !plusText.empty()) return;
    plusText = "- " + Lang::Count(power);
    _plusTextPower = power;
}

bool TapController::PointerHitsEgg() const {
    engine::GameObject* hit = TapRay::FirstHit(engine::Input::mousePosition());
    // Matched by name on the first collider hit: an object in front of the egg takes the tap.
    return hit && hit->name() == CONS::PLAYER_EGG;
}

void TapController::OnTapped() {
    OnEggTapped.Emit();
    // Refreshed before the copy is made as well, so that a tap in the very first frame shows the power too.
    RefreshPlusText();
    PlusTextEffect();
    if (animator) animator->SetTrigger("Tap Trigger");
    Messenger::Broadcast(MessengerKeys::CandyConeSpawn);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->eggTap, 1.0f);
    AnalyticsUtils::LogEvent("MAIN_on_egg_tapped", "egg_type", EggTypeName(DragonEggSpawner::SelectedEggType()));
}

void TapController::PlusTextEffect() {
    // Without a template or a canvas the tap goes on, only with no label.
    if (!plusObject || !canvasParent) return;
    const engine::Vec3 finger = engine::ScreenToUIWorld(engine(), engine::Input::mousePosition());
    engine::GameObject* copy = engine().Instantiate(*plusObject, &canvasParent->transform(), false);
    copy->transform().setPosition({finger.x, finger.y + 150, 0});
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) text->text = plusText;
    copy->SetActive(true);
    PlusTextFly* fly = copy->GetComponent<PlusTextFly>();
    // A template that lacks the component gets it here, or the label would neither rise nor remove
    // itself.
    if (!fly) fly = copy->AddComponent<PlusTextFly>();
    fly->Fly(canvasParent.get());
}

void TapController::ResetStatics() {
    OnEggTapped = PlayerDelegate();
    Instance.reset();
}

static const engine::StaticReset kReset{"TapController", &TapController::ResetStatics};
