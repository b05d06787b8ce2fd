/*
 * Builds one power-up row and carries its purchase through. The constructor hooks the click and
 * writes the labels; a click hands value and price to GameManager along with OnBought, which
 * changes the look, saves the bought flag and plays the sound. The look helpers are static and
 * work on a bare game object, so PowerUpView can also use them on its advert button, which has no
 * PowerUpButton of its own.
 */
#include "shop/PowerUpButton.h"

#include <string>
#include <vector>

#include "context/CommonUtils.h"
#include "context/Store.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"
#include "shop/ShopUtils.h"

namespace {

engine::Text* FirstLabel(engine::GameObject* obj) {
    return obj ? obj->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The normal look on or off, and the disabled look the other way round. Also while the panel sleeps (its
// rows inactive), so that a row shows the right look the moment the panel wakes.
void ShowNormalLook(engine::GameObject* obj, bool normal) {
    // A null object is ignored, so callers may pass the result of a lookup that found nothing.
    if (!obj) return;
    if (auto* button = obj->GetComponent<engine::Button>()) button->setEnabled(normal);
    std::vector<engine::Image*> images = obj->GetComponentsInChildren<engine::Image>(true);
    // Image order matters: for a bought row, normal is false, so image 0 goes off and image 1
    // comes on.
    if (images.size() > 0) images[0]->setEnabled(normal);
    if (images.size() > 1) images[1]->setEnabled(!normal);
}

}  // namespace

PowerUpButton::PowerUpButton(TAP_POWER_TYPE type, int value, int price, engine::GameObject& wrapper, int bought)
    : Type(type), _value(value), _price(price), _bought(bought), _buttonWrapper(&wrapper) {
    // Without a second child _button stays empty: no click is hooked, and the look helpers then
    // receive null and do nothing.
    if (wrapper.transform().childCount() < 2) {
        engine::Debug::LogError("The power-up " + std::string(TapPowerTypeName(type)) + " has no button to press");
        return;
    }
    _button = &wrapper.transform().GetChild(1)->gameObject();
    std::weak_ptr<bool> alive = _alive;
    // The token is tested first, so once this object is gone the short circuit keeps
    // OnPowerUpClick from being called on it.
    CommonUtils::AddEventToGameObject(*_button, [this, alive] { return !alive.expired() && OnPowerUpClick(); });
    SetPriceToPowerUpButton();
}

void PowerUpButton::SetPriceToPowerUpButton() {
    if (engine::Text* price = FirstLabel(_button.get())) price->text = Lang::Count(_price);
    if (engine::Text* value = FirstLabel(_buttonWrapper.get())) value->text = "+" + Lang::Count(_value);
}

bool PowerUpButton::OnPowerUpClick() {
    // The trigger still fires on a bought row, so this check is what prevents paying twice.
    if (_bought != 0) return true;
    GameManager* economy = GameManager::Instance.get();
    if (!economy) {
        engine::Debug::LogError("No GameManager.Instance found");
        return false;
    }
    // Nothing is marked as bought here; that happens only in OnBought, so until it runs the row
    // can still be pressed.
    economy->IncreaseTapPower(_value, _price, [this] { return OnBought(); });
    return true;
}

bool PowerUpButton::OnBought() {
    ChangeViewToAlreadyBought(_button.get());
    AddToBoughtPowerUp(*this);
    shop::PlayClip(&AudioManager::powerUpButton);
    AnalyticsUtils::LogEvent("POWER_UP_add_power", "power", int64_t(_value));
    return true;
}

void PowerUpButton::AddToBoughtPowerUp(PowerUpButton& button) {
    button._bought = 1;
    // PowerUpView::BuildPowerUpButtons reads this flag back under the same name at the next start,
    // so changing a kind's name would lose its purchase.
    Store().SetInt(TapPowerTypeName(button.Type), 1);
}

bool PowerUpButton::ChangeViewToAlreadyBought(engine::GameObject* obj) {
    DisablePowerUpButton(obj);
    // The first label under the clickable part is the one that held the price, so the bought text
    // replaces it.
    if (engine::Text* label = FirstLabel(obj)) label->text = shop::Translate("buttonBought");
    return true;
}

void PowerUpButton::DisablePowerUpButton(engine::GameObject* obj) { ShowNormalLook(obj, false); }

void PowerUpButton::EnablePowerUpButton(engine::GameObject* obj) { ShowNormalLook(obj, true); }
