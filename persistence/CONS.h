#pragma once
// Every save key the game writes under a fixed name, the two object names the egg and the dragon are given,
// and the gold egg's particle colour. Per-egg keys are a prefix here followed by EggTypeName(type).
#include "platform/engine/Math.h"

struct CONS {
    static constexpr const char* TAPS_COUNT = "TAPS_COUNT";
    static constexpr const char* TAP_POWER = "TAP_POWER";
    static constexpr const char* COINS_COUNT = "COINS_COUNT";
    static constexpr const char* PLAYER_LEVEL = "PLAYER_LEVEL";
    static constexpr const char* IS_COINS_COLLECTOR_ENABLED = "IS_COINS_COLLECTOR_ENABLED";
    static constexpr const char* SELECTED_EGG = "SELECTED_EGG";
    static constexpr const char* CURRENT_EGG_HEALTH_ = "CURRENT_EGG_HEALTH_";
    static constexpr const char* EGG_BOUGHT_ = "EGG_BOUGHT_";
    static constexpr const char* CURRENT_FEED_ = "CURRENT_FEED_";
    static constexpr const char* FEED_AMOUNT = "FEED_AMOUNT";
    static constexpr const char* CURRENT_COINS_COLLECTOR = "CURRENT_COINS_COLLECTOR";
    static constexpr const char* MAX_COINS_CAPACITY = "MAX_COINS_CAPACITY";
    static constexpr const char* COINS_PER_MINUTE = "COINS_PER_MINUTE";
    static constexpr const char* DIAMONDS_COUNT = "DIAMONDS_COUNT";
    // Unix time of the last save, kept as a 32-bit float (so to the nearest 128 s for present-day times).
    static constexpr const char* PAUSE_QUIT_TIME = "PAUSE_QUIT_TIME";
    static constexpr const char* LAST_DIAMONDS_REWARDED_DAY = "LAST_DIAMONDS_REWARDED_DAY";
    static constexpr const char* LAST_DIAMONDS_REWARDED_TIME = "LAST_DIAMONDS_REWARDED_TIME";
    static constexpr const char* IS_CHRISTMAS_POPUP_SHOWN = "IS_CHRISTMAS_POPUP_SHOWN";
    static constexpr const char* IS_REVIEW_BUTTON_SHOWN = "IS_REVIEW_BUTTON_SHOWN";

    // Object names, not save keys: the tap input tells the egg from the dragon by them.
    static constexpr const char* PLAYER_EGG = "PlayerEgg";
    static constexpr const char* PLAYER_DRAGON = "PlayerDragon";

    static constexpr engine::Color COLOR_PARTICLE_GOLD_EGG{207.0f / 255.0f, 145.0f / 255.0f, 22.0f / 255.0f,
                                                           1.0f / 255.0f};
};
