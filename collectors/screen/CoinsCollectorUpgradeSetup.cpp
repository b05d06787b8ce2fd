/*
 * Maps upgrade kinds to their names and back, using one switch for both directions so the two
 * cannot disagree, and tells the advert kinds apart.
 */
#include "collectors/screen/CoinsCollectorUpgradeSetup.h"

namespace {

// A kind left out of this list could not be found by name, even with a case in the switch below.
constexpr CC_UPGRADE_BUTTON_TYPE kAllTypes[] = {CC_UPGRADE_BUTTON_TYPE::PER_MINUTE, CC_UPGRADE_BUTTON_TYPE::CAPACITY,
                                                CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE,
                                                CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY};

}  // namespace

const char* UpgradeButtonTypeName(CC_UPGRADE_BUTTON_TYPE type) {
    switch (type) {
        case CC_UPGRADE_BUTTON_TYPE::PER_MINUTE:
            return "PER_MINUTE";
        case CC_UPGRADE_BUTTON_TYPE::CAPACITY:
            return "CAPACITY";
        case CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE:
            return "AD_PER_MINUTE";
        case CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY:
            return "AD_CAPACITY";
    }
    return "";
}

std::optional<CC_UPGRADE_BUTTON_TYPE> UpgradeButtonTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "CAPACITY" gives a kind, "capacity" gives nullopt.
    for (CC_UPGRADE_BUTTON_TYPE t : kAllTypes)
        if (name == UpgradeButtonTypeName(t)) return t;
    return std::nullopt;
}

bool IsAdvertUpgrade(CC_UPGRADE_BUTTON_TYPE type) {
    return type == CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE || type == CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY;
}
