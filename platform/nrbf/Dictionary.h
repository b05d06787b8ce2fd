#pragma once
// A string-keyed dictionary that behaves, in everything the save file records, like the platform's generic
// dictionary: entries stay in insertion order, every add and every overwrite is one change of `Version`, and
// `HashSize` grows through the platform's bucket counts. Values are never removed.
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/nrbf/HashPrimes.h"

namespace nrbf {

template <class V>
class Dictionary {
public:
    using Value = V;
    struct Entry {
        std::string key;
        V value;
    };

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    int32_t Version() const { return static_cast<int32_t>(version_); }
    int32_t HashSize() const { return hashSize_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    const V* Find(std::string_view key) const {
        size_t index = IndexOf(key, Hash(key));
        return index == kAbsent ? nullptr : &entries_[index].value;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The platform's Add: false, and no change, when the key is already there.
    bool TryAdd(std::string_view key, V value) {
        size_t hash = Hash(key);
        if (IndexOf(key, hash) != kAbsent) return false;
        Append(key, std::move(value), hash);
        ++version_;
        return true;
    }

    // The platform's indexer: replaces the value of a present key or adds an absent one, one change either way.
    void Set(std::string_view key, V value) {
        size_t hash = Hash(key);
        size_t index = IndexOf(key, hash);
        if (index == kAbsent) {
            Append(key, std::move(value), hash);
        } else {
            entries_[index].value = std::move(value);
        }
        ++version_;
    }

    // Room for `count` entries in all, so that filling a dictionary of known size allocates once.
    void Reserve(size_t count) {
        entries_.reserve(count);
        size_t capacity = 8;
        while (capacity < count * 2) capacity *= 2;
        if (capacity > slots_.size()) Reindex(capacity);
    }

    // A dictionary read from a file carries on from the counters it was saved with.
    void RestoreCounters(int32_t version, int32_t hashSize) {
        assert(hashSize >= 0 && static_cast<size_t>(hashSize) >= entries_.size());
        version_ = static_cast<uint32_t>(version);
        hashSize_ = hashSize;
    }

    friend bool operator==(const Dictionary& a, const Dictionary& b) {
        if (a.version_ != b.version_ || a.hashSize_ != b.hashSize_ || a.Count() != b.Count()) return false;
        for (size_t i = 0; i < a.Count(); ++i) {
            if (a.entries_[i].key != b.entries_[i].key) return false;
            if (!SameValue(a.entries_[i].value, b.entries_[i].value)) return false;
        }
        return true;
    }

private:
    static constexpr size_t kAbsent = SIZE_MAX;

    // Without member initialisers, so that a new index is cleared in one go rather than slot by slot.
    struct Slot {
        uint32_t entry;  // the entry's index + 1; 0 for a free slot
        uint32_t hash;
    };

    // Floats compare by their bits, so that NaN equals itself and -0 differs from 0, as in the file.
    static bool SameValue(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, float>) {
            return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
        } else {
            return a == b;
        }
    }

    // Keys are short: eight bytes at a time through a multiply, then a final mix so that the low bits the
    // index looks at depend on every byte. The library's hash was a twentieth of a save file's read.
    static size_t Hash(std::string_view key) {
        constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
        uint64_t h = key.size() * kMul;
        const char* p = key.data();
        size_t left = key.size();
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            h = (std::rotl(h, 23) ^ word) * kMul;
        }
        // The last bytes in fixed-size loads, which overlap when fewer than eight are left.
        if (left >= 4) {
            uint32_t low, high;
            std::memcpy(&low, p, sizeof low);
            std::memcpy(&high, p + left - 4, sizeof high);
            h = (std::rotl(h, 23) ^ (low | uint64_t{high} << 32)) * kMul;
        } else if (left > 0) {
            auto byte = [p](size_t i) { return uint64_t{static_cast<uint8_t>(p[i])}; };
            h = (std::rotl(h, 23) ^ (byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16)) * kMul;
        }
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }

    size_t IndexOf(std::string_view key, size_t hash) const {
        if (slots_.empty()) return kAbsent;
        size_t mask = slots_.size() - 1;
        auto tag = static_cast<uint32_t>(hash);
        for (size_t slot = tag & mask; slots_[slot].entry != 0; slot = (slot + 1) & mask) {
            size_t index = slots_[slot].entry - 1;
            if (slots_[slot].hash == tag && entries_[index].key == key) return index;
        }
        return kAbsent;
    }

    void Append(std::string_view key, V value, size_t hash) {
        if (hashSize_ == 0) hashSize_ = GetPrime(0);
        if (entries_.size() == static_cast<size_t>(hashSize_)) hashSize_ = ExpandPrime(hashSize_);
        entries_.push_back(Entry{std::string(key), std::move(value)});
        // The index stays at most half full, so that probe runs stay short.
        if (entries_.size() * 2 > slots_.size()) Reindex(slots_.empty() ? 8 : slots_.size() * 2);
        Place(Slot{static_cast<uint32_t>(entries_.size()), static_cast<uint32_t>(hash)});
    }

    // The slots keep the low half of each key's hash, which is all a power-of-two index of up to 2^32
    // slots looks at, so growing needs no key hashed again.
    void Reindex(size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.entry != 0) Place(slot);
        }
    }

    void Place(Slot placed) {
        size_t mask = slots_.size() - 1;
        size_t slot = placed.hash & mask;
        while (slots_[slot].entry != 0) slot = (slot + 1) & mask;
        slots_[slot] = placed;
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    uint32_t version_ = 0;  // wraps like the platform's int counter
    int32_t hashSize_ = 0;
};

}  // namespace nrbf
