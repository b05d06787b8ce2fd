#pragma once
// The optional payload of a broadcast: values keyed by BundleKeys. A bundle is a value whose entries are
// shared by reference once they exist, so copies made after the first Set see the same entries.
#include <any>
#include <map>
#include <memory>

#include "core/MessengerKeys.h"

class Bundle {
public:
    // Stores `value` under `key`, replacing an earlier value, and returns this bundle for chaining.
    template <class T>
    Bundle& Set(BundleKeys key, T value) {
        InitData();
        (*_data)[key] = std::any(std::move(value));
        return *this;
    }

    // The value under `key`, or T's default when absent. A present value of another type is a failure
    // (std::bad_any_cast).
    template <class T>
    T Get(BundleKeys key) {
        InitData();
        auto it = _data->find(key);
        if (it == _data->end()) return T{};
        return std::any_cast<T>(it->second);
    }

    void Clear() {
        if (_data) _data->clear();
    }
    bool HasData() const { return _data != nullptr; }
    size_t Count() const { return _data ? _data->size() : 0; }

private:
    void InitData() {
        if (!_data) _data = std::make_shared<std::map<BundleKeys, std::any>>();
    }

    std::shared_ptr<std::map<BundleKeys, std::any>> _data;
};
