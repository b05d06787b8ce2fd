/*
 * Keeps plain and bundle handlers in two separate tables, each mapping a key to a shared list that
 * is never edited in place. Subscribing or removing copies the list, changes the copy and swaps it
 * in, while a broadcast walks the list it took at its start. A handler removed during its own
 * list's walk is therefore still called that time, and one added to that list waits for the next
 * broadcast.
 */
#include "core/Messenger.h"

#include <stdexcept>

#include "platform/engine/StaticReset.h"

const Bundle Messenger::EMPTY_BUNDLE{};

// A function-local static is built on first use, so it exists even for a caller that runs during
// static initialisation.
Messenger::Table<Messenger::BroadcastHandler>& Messenger::BROADCAST_HANDLERS() {
    static Table<BroadcastHandler> table;
    return table;
}

Messenger::Table<Messenger::BroadcastBundleHandler>& Messenger::BROADCAST_BUNDLE_HANDLERS() {
    static Table<BroadcastBundleHandler> table;
    return table;
}

namespace {

template <class H>
void Add(std::map<MessengerKeys, std::shared_ptr<const std::vector<H>>, MessengerComparator>& table, MessengerKeys key,
         H handler) {
    // For a new key this creates a null entry, which is why the next line tests it before copying.
    auto& entry = table[key];
    auto list = entry ? std::make_shared<std::vector<H>>(*entry) : std::make_shared<std::vector<H>>();
    list->push_back(std::move(handler));
    entry = std::move(list);
}

template <class H>
void Remove(std::map<MessengerKeys, std::shared_ptr<const std::vector<H>>, MessengerComparator>& table,
            MessengerKeys key, const H* handler) {
    auto it = table.find(key);
    if (it == table.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    // A null handler removes nothing, yet the key must still exist or the throw above has already
    // happened.
    if (handler) {
        const auto& old = *it->second;
        // Walks from the back so the newest duplicate goes: removing A from A, B, A leaves A, B.
        for (size_t i = old.size(); i-- > 0;) {
            if (old[i].SameAs(*handler)) {
                auto list = std::make_shared<std::vector<H>>(old);
                list->erase(list->begin() + std::ptrdiff_t(i));
                it->second = std::move(list);
                break;
            }
        }
    }
    // Dropping the empty entry keeps HasEntry true only while handlers remain, and makes one more
    // removal under this key throw.
    if (it->second->empty()) table.erase(it);
}

}  // namespace

void Messenger::AddListener(MessengerKeys eventType, BroadcastHandler callback) {
    Add(BROADCAST_HANDLERS(), eventType, std::move(callback));
}

void Messenger::AddListener(MessengerKeys eventType, BroadcastBundleHandler callback) {
    Add(BROADCAST_BUNDLE_HANDLERS(), eventType, std::move(callback));
}

void Messenger::RemoveListener(MessengerKeys eventType, const BroadcastHandler& callback) {
    Remove(BROADCAST_HANDLERS(), eventType, &callback);
}

void Messenger::RemoveListener(MessengerKeys eventType, const std::optional<BroadcastBundleHandler>& callback) {
    Remove(BROADCAST_BUNDLE_HANDLERS(), eventType, callback ? &*callback : nullptr);
}

void Messenger::Broadcast(MessengerKeys eventType, std::optional<Bundle> bundle) {
    {
        auto& table = BROADCAST_HANDLERS();
        auto it = table.find(eventType);
        if (it != table.end()) {
            auto list = it->second;  // keeps the list alive while handlers change the table
            for (const auto& h : *list) h.call();
        }
    }
    // Looked up only after the plain handlers have run, so a bundle handler they add under this
    // key is called in this same broadcast.
    auto& table = BROADCAST_BUNDLE_HANDLERS();
    auto it = table.find(eventType);
    if (it == table.end()) return;
    auto list = it->second;
    // Handlers take the bundle by value, but copies share existing entries, so one handler's Set
    // is seen by the next. EMPTY_BUNDLE has no entries map, so each copy makes its own and the
    // constant stays empty.
    const Bundle& passed = bundle ? *bundle : EMPTY_BUNDLE;
    for (const auto& h : *list) h.call(passed);
}

bool Messenger::HasEntry(MessengerKeys key) { return BROADCAST_HANDLERS().count(key) != 0; }
bool Messenger::HasBundleEntry(MessengerKeys key) { return BROADCAST_BUNDLE_HANDLERS().count(key) != 0; }

size_t Messenger::HandlerCount(MessengerKeys key) {
    auto it = BROADCAST_HANDLERS().find(key);
    return it == BROADCAST_HANDLERS().end() ? 0 : it->second->size();
}

size_t Messenger::BundleHandlerCount(MessengerKeys key) {
    auto it = BROADCAST_BUNDLE_HANDLERS().find(key);
    return it == BROADCAST_BUNDLE_HANDLERS().end() ? 0 : it->second->size();
}

void Messenger::ResetStatics() {
    BROADCAST_HANDLERS().clear();
    BROADCAST_BUNDLE_HANDLERS().clear();
}

static const engine::StaticReset kReset{"Messenger", &Messenger::ResetStatics, engine::StaticReset::Band::First};
