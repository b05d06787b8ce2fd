#pragma once
// The coins collector's upgrade definitions: what each upgrade button raises, by how much, for how many
// diamonds, and the id under which a bought one-time upgrade is saved. The list is a data asset
// (assets/collector_upgrades.json); the upgrade panel makes one button per entry, in list order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CC_UPGRADE_BUTTON_TYPE : int32_t {
    PER_MINUTE = 0,     // coins per tick += value, for diamonds, once
    CAPACITY = 1,       // capacity += value, for diamonds, once
    AD_PER_MINUTE = 2,  // coins per tick += value, for a rewarded advert, again after a wait
    AD_CAPACITY = 3,    // capacity += value, for a rewarded advert, again after a wait
};

// "PER_MINUTE", "CAPACITY", "AD_PER_MINUTE", "AD_CAPACITY"; "" for other numbers.
const char* UpgradeButtonTypeName(CC_UPGRADE_BUTTON_TYPE type);
std::optional<CC_UPGRADE_BUTTON_TYPE> UpgradeButtonTypeFromName(std::string_view name);
// The two kinds paid for with an advert.
bool IsAdvertUpgrade(CC_UPGRADE_BUTTON_TYPE type);

class CoinsCollectorUpgradeButtonSet {
public:
    CoinsCollectorUpgradeButtonSet() = default;
    CoinsCollectorUpgradeButtonSet(CC_UPGRADE_BUTTON_TYPE type, int value, int price, std::string id)
        : _buttonType(type), _value(value), _price(price), _id(std::move(id)) {}

    CC_UPGRADE_BUTTON_TYPE GetButtonType() const { return _buttonType; }
    int GetValue() const { return _value; }
    int GetPrice() const { return _price; }
    const std::string& GetId() const { return _id; }

private:
    CC_UPGRADE_BUTTON_TYPE _buttonType = CC_UPGRADE_BUTTON_TYPE::PER_MINUTE;
    int _value = 0;  // the amount added
    int _price = 0;  // diamonds
    std::string _id;
};

class CoinsCollectorUpgradeSetup {
public:
    CoinsCollectorUpgradeSetup() = default;
    explicit CoinsCollectorUpgradeSetup(std::vector<CoinsCollectorUpgradeButtonSet> buttons)
        : _buttons(std::move(buttons)) {}

    const std::vector<CoinsCollectorUpgradeButtonSet>& GetAll() const { return _buttons; }

private:
    std::vector<CoinsCollectorUpgradeButtonSet> _buttons;
};
