/*
 * Names the messages and payload entries that senders and listeners must agree on; every number is
 * written out, so inserting a key does not shift the others.
 */
#pragma once
// The message ids of the bus and the keys of its payload, with their fixed numbers.

enum class MessengerKeys : int {
    NONE = 0,
    SceneLoaded = 1,
    AdRewardedLoaded = 11,
    AdIntersitialLoaded = 12,
    DragonEggCracked = 22,
    DragonEggTakeDamage = 23,
    DragonEggIsTappable = 24,
    DragonFeed = 25,
    LoadPlayer = 31,
    SavePlayer = 32,
    UpdateCoinsCounter = 41,
    UpdateCoinsCounterUI = 44,
    CameraGoToShop = 51,
    CameraGoToMainView = 52,
    GoToShopFinished = 53,
    GoToMainFinished = 54,
    ShopItemNext = 61,
    ShopItemPrev = 62,
    ShopItemChanged = 63,
    DiamondsDailyRewarded = 64,
    DiamondsUpdateUI = 65,
    CoinsCollectorLoaded = 66,
    CandyConeSpawn = 67,
    ShowChristmasPopup = 68,
    UpdateTapPowerUI = 81,
    ClosePopupUI = 91,
    UpdateCoinsBar = 92,
    GooglePlayAuthOK = 93,
    AdRewardedFailedLoad = 101,
};

// A separate type from the message ids, so the two number ranges cannot clash. Sender and reader
// must use the same value type under a key, since Bundle::Get throws on a mismatch.
enum class BundleKeys : int {
    UpdatedCoinsCount = 7,
    RewardedAdPlace = 8,
};
