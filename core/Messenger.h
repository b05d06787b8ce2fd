#pragma once
// The process-wide message bus. A broadcast synchronously calls every handler subscribed to its key, in
// subscription order: first the plain handlers, then the bundle handlers. Components subscribe in OnEnable
// and remove exactly the same handlers in OnDisable.
//
//   Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &DragonEggSpawner::OnDragonEggCracked);
//   Messenger::Broadcast(MessengerKeys::DragonEggCracked);
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Bundle.h"
#include "core/MessengerKeys.h"

// Orders keys by their numbers, so the tables are sorted by ascending key value.
struct MessengerComparator {
    int Compare(MessengerKeys x, MessengerKeys y) const {
        int a = int(x), b = int(y);
        return a == b ? 0 : (a > b ? 1 : -1);
    }
    bool operator()(MessengerKeys x, MessengerKeys y) const { return Compare(x, y) < 0; }
};

class Messenger {
public:
    // A handler is its target object together with its operation: two objects of one class are two handlers.
    template <class Sig>
    struct Handler {
        const void* target = nullptr;
        std::array<char, 32> method{};
        std::function<Sig> call;

        template <class T, class M>
        static Handler Of(T* obj, M T::*fn) {
            static_assert(sizeof(fn) <= sizeof(method));
            Handler h;
            h.target = obj;
            std::memcpy(h.method.data(), &fn, sizeof(fn));
            if constexpr (std::is_same_v<Sig, void()>)
                h.call = [obj, fn] { (obj->*fn)(); };
            else
                h.call = [obj, fn](Bundle b) { (obj->*fn)(b); };
            return h;
        }
        bool SameAs(const Handler& o) const { return target == o.target && method == o.method; }
    };
    using BroadcastHandler = Handler<void()>;
    using BroadcastBundleHandler = Handler<void(Bundle)>;

    static void AddListener(MessengerKeys eventType, BroadcastHandler callback);
    static void AddListener(MessengerKeys eventType, BroadcastBundleHandler callback);
    // Removes the last equal handler; the key's entry goes when its list empties. Removing under a key that
    // has no entry is a caller error and throws std::out_of_range.
    static void RemoveListener(MessengerKeys eventType, const BroadcastHandler& callback);
    static void RemoveListener(MessengerKeys eventType, const std::optional<BroadcastBundleHandler>& callback);
    static void Broadcast(MessengerKeys eventType, std::optional<Bundle> bundle = std::nullopt);

    template <class T>
    static void AddListener(MessengerKeys key, T* obj, void (T::*fn)()) {
        AddListener(key, BroadcastHandler::Of(obj, fn));
    }
    template <class T>
    static void AddListener(MessengerKeys key, T* obj, void (T::*fn)(Bundle)) {
        AddListener(key, BroadcastBundleHandler::Of(obj, fn));
    }
    template <class T>
    static void RemoveListener(MessengerKeys key, T* obj, void (T::*fn)()) {
        RemoveListener(key, BroadcastHandler::Of(obj, fn));
    }
    template <class T>
    static void RemoveListener(MessengerKeys key, T* obj, void (T::*fn)(Bundle)) {
        RemoveListener(key, std::optional<BroadcastBundleHandler>(BroadcastBundleHandler::Of(obj, fn)));
    }

    static const Bundle EMPTY_BUNDLE;

    // Inspection, for tests and diagnostics.
    static bool HasEntry(MessengerKeys key);
    static bool HasBundleEntry(MessengerKeys key);
    static size_t HandlerCount(MessengerKeys key);
    static size_t BundleHandlerCount(MessengerKeys key);
    // Back to the state at process start: both tables empty.
    static void ResetStatics();

private:
    // Each entry's list is immutable: a change replaces it, so a broadcast keeps the list it started with.
    template <class H>
    using Table = std::map<MessengerKeys, std::shared_ptr<const std::vector<H>>, MessengerComparator>;
    static Table<BroadcastHandler>& BROADCAST_HANDLERS();
    static Table<BroadcastBundleHandler>& BROADCAST_BUNDLE_HANDLERS();
};
