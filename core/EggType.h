#pragma once
// The egg kinds and the two currencies, with the numbers the save file stores.

enum class EGG_TYPE : int { GOLD = 1, BLACK = 2, RED = 3, GREEN = 4, BONUS = 5, CHRISTMAS = 6 };

enum class COST_TYPE : int { GOLD = 0, DIAMONDS = 1 };

// The value's name exactly as per-egg save keys spell it ("CURRENT_FEED_" + "GOLD"). A number outside the
// enumeration (a hand-edited save) has no name and gives "".
constexpr const char* EggTypeName(EGG_TYPE type) {
    switch (type) {
        case EGG_TYPE::GOLD:
            return "GOLD";
        case EGG_TYPE::BLACK:
            return "BLACK";
        case EGG_TYPE::RED:
            return "RED";
        case EGG_TYPE::GREEN:
            return "GREEN";
        case EGG_TYPE::BONUS:
            return "BONUS";
        case EGG_TYPE::CHRISTMAS:
            return "CHRISTMAS";
    }
    return "";
}
