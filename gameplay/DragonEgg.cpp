#include "gameplay/DragonEgg.h"

#include <climits>
#include <cstdint>

#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "persistence/CONS.h"
#include "persistence/SavedValues.h"
#include "services/AnalyticsUtils.h"
#include "services/GPGSIds.h"
#include "services/GooglePlayUtils.h"

std::string DragonEgg::Key(const char* prefix) const { return std::string(prefix) + EggTypeName(_eggType); }

bool DragonEgg::GetIsBought() const { return Store().GetBool(Key(CONS::EGG_BOUGHT_), false); }
void DragonEgg::SetIsBought(bool isBought) { Store().SetBool(Key(CONS::EGG_BOUGHT_), isBought); }

int DragonEgg::GetCurrentHealth() const { return Store().GetInt(Key(CONS::CURRENT_EGG_HEALTH_)).value_or(_maxHealth); }
void DragonEgg::SetCurrentHealth(int currentHealth) { Store().SetInt(Key(CONS::CURRENT_EGG_HEALTH_), currentHealth); }

int DragonEgg::GetCurrentFeed() const { return Store().GetInt(Key(CONS::CURRENT_FEED_)).value_or(_initFeed); }
void DragonEgg::SetCurrentFeed(int currentFeed) { Store().SetInt(Key(CONS::CURRENT_FEED_), currentFeed); }

void DragonEgg::CheckSavedState() {
    DataHelper& store = Store();
    SavedValues::Int(store, Key(CONS::CURRENT_EGG_HEALTH_), 0, _maxHealth, _maxHealth);
    // A feed above the maximum is one the game gives itself (the initial feed of a dragon with a lower maximum,
    // which hunger leaves there), so only a negative one is impossible.
    SavedValues::Int(store, Key(CONS::CURRENT_FEED_), 0, INT_MAX, _initFeed);
}

void DragonEgg::TakeDamage(int damage) {
    // Wide arithmetic: a hand-edited save may hold any health, and the difference must not overflow.
    const int64_t left = int64_t(GetCurrentHealth()) - damage;
    if (left <= 0) {
        SetCurrentHealth(0);
        Messenger::Broadcast(MessengerKeys::DragonEggCracked);
    } else {
        SetCurrentHealth(SaturateToInt(left));
    }
    Messenger::Broadcast(MessengerKeys::DragonEggTakeDamage);
}

void DragonEgg::Feed(int feed) {
    const int64_t fed = int64_t(GetCurrentFeed()) + feed;
    if (fed < _maxFeed) {
        SetCurrentFeed(int(fed));
        AddFeedAmount(feed);
    } else {
        SetCurrentFeed(_maxFeed);
    }
    Messenger::Broadcast(MessengerKeys::DragonFeed);
}

void DragonEgg::AddFeedAmount(int feed) {
    const int64_t sum = int64_t(Store().GetInt(CONS::FEED_AMOUNT).value_or(0)) + feed;
    const int total = SaturateToInt(sum);
    Store().SetInt(CONS::FEED_AMOUNT, total);
    GooglePlayUtils::LogScoreInGameService(total, GPGSIds::leaderboard_feedamount);
    AnalyticsUtils::LogEvent("FEED");
}
