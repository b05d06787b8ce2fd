#pragma once
// The four tap power-ups. Their names are also the save keys of the bought flags ("TAP_POWER_1" ...), which
// are apart from the tap power itself ("TAP_POWER").
enum class TAP_POWER_TYPE : int { TAP_POWER_1 = 0, TAP_POWER_2 = 2, TAP_POWER_3 = 3, TAP_POWER_4 = 4 };

constexpr const char* TapPowerTypeName(TAP_POWER_TYPE type) {
    switch (type) {
        case TAP_POWER_TYPE::TAP_POWER_1:
            return "TAP_POWER_1";
        case TAP_POWER_TYPE::TAP_POWER_2:
            return "TAP_POWER_2";
        case TAP_POWER_TYPE::TAP_POWER_3:
            return "TAP_POWER_3";
        case TAP_POWER_TYPE::TAP_POWER_4:
            return "TAP_POWER_4";
    }
    return "";
}
