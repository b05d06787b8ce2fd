#pragma once
// Listens to the message keys it is given while it lives and records every broadcast of them, in order, for
// tests that check what went over the bus. It subscribes as a plain listener, so a broadcast with a bundle
// counts too. A recorder that outlives a process reset (the bus cleared under it) simply hears nothing more.
#include <memory>
#include <vector>

#include "core/Messenger.h"

class BusRecorder {
public:
    explicit BusRecorder(std::vector<MessengerKeys> keys) {
        for (MessengerKeys k : keys) listeners_.push_back(std::make_unique<Listener>(this, k));
    }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    // Broadcasts of `key` heard so far.
    int Count(MessengerKeys key) const {
        int n = 0;
        for (MessengerKeys k : heard) n += k == key;
        return n;
    }
    // Broadcasts of any of the keys heard so far.
    int Count() const { return int(heard.size()); }
    void Clear() { heard.clear(); }

    std::vector<MessengerKeys> heard;

private:
    // One object a key: the bus tells handlers apart by their object, and removes exactly the one added.
    struct Listener {
        Listener(BusRecorder* recorder, MessengerKeys key) : recorder(recorder), key(key) {
            Messenger::AddListener(key, this, &Listener::On);
        }
        ~Listener() {
            if (Messenger::HasEntry(key)) Messenger::RemoveListener(key, this, &Listener::On);
        }
        void On() { recorder->heard.push_back(key); }
        BusRecorder* recorder;
        MessengerKeys key;
    };
    std::vector<std::unique_ptr<Listener>> listeners_;
};
