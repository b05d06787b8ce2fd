#pragma once
// A map that keeps its most recently used entries and lets the oldest go when it is full.
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    // `onEvict` releases what an entry holds (textures, for example) when it leaves the cache.
    explicit LruCache(size_t capacity, std::function<void(Value&)> onEvict = nullptr)
        : capacity_(capacity), onEvict_(std::move(onEvict)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The entry, now the most recent; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    Value& Put(const Key& key, Value value) {
        if (Value* old = Find(key)) {
            if (onEvict_) onEvict_(*old);
            *old = std::move(value);
            return *old;
        }
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        while (order_.size() > capacity_) {
            if (onEvict_) onEvict_(order_.back().second);
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }
    // Lets the least recently used entries go for as long as `stale` says so of the oldest left.
    template <class Stale>
    void EvictOldestWhile(Stale stale) {
        while (!order_.empty() && stale(order_.back().second)) {
            if (onEvict_) onEvict_(order_.back().second);
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }
    void Clear() {
        if (onEvict_)
            for (auto& entry : order_) onEvict_(entry.second);
        order_.clear();
        index_.clear();
    }
    size_t size() const { return order_.size(); }

private:
    using Entry = std::pair<Key, Value>;
    size_t capacity_;
    std::function<void(Value&)> onEvict_;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
