#pragma once
// One tap power-up of the panel: a plain object that drives two UI objects, the wrapper (whose first label
// reads "+value") and its second child, the clickable part (whose first label reads the price). The
// clickable part has two images, the normal look first and the disabled or bought look second.
//
// A purchase arrives through a pointer-click trigger on the clickable part, which fires whether or not its
// button component is on: the button component only gives the look.
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shop/TapPowerType.h"

class PowerUpButton {
public:
    PowerUpButton(TAP_POWER_TYPE type, int value, int price, engine::GameObject& wrapper, int bought);
    PowerUpButton(const PowerUpButton&) = delete;
    PowerUpButton& operator=(const PowerUpButton&) = delete;

    TAP_POWER_TYPE Type;

    void SetPriceToPowerUpButton();
    int GetValue() const { return _value; }
    int GetPrice() const { return _price; }
    engine::GameObject* GetButton() const { return _button.get(); }
    int GetBought() const { return _bought; }
    int SetBought(int val) { return _bought = val; }
    // The look asks for strictly more coins than the price, though the purchase itself takes an equal
    // balance: at exactly the price the button looks disabled and still buys.
    bool isEnoughCoinsToBuy(int coins) const { return _price < coins; }

    // The tap on the clickable part. False only when there is no economy to buy from.
    bool OnPowerUpClick();
    // Marks `button` bought and saves its flag under its kind's name.
    void AddToBoughtPowerUp(PowerUpButton& button);

    static bool ChangeViewToAlreadyBought(engine::GameObject* obj);
    static void DisablePowerUpButton(engine::GameObject* obj);
    static void EnablePowerUpButton(engine::GameObject* obj);

private:
    bool OnBought();

    int _value;
    int _price;
    int _bought;
    engine::Ref<engine::GameObject> _button;
    engine::Ref<engine::GameObject> _buttonWrapper;
    // The click trigger outlives this object on the scene's button; it checks this before calling in.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
