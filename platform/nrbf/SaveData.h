#pragma once
// What the save file holds: the store's five dictionaries, in the order the file writes them.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/nrbf/Dictionary.h"

namespace nrbf {

// The store's setter. An absent key is first added with the zero value of its type and then overwritten, so
// a first write costs two changes of the dictionary's version and every later write one; the file records
// the count, so anything that writes the store's values goes through here.
template <class V>
void StoreSet(Dictionary<V>& dictionary, std::string_view key, V value) {
    dictionary.TryAdd(key, V{});
    dictionary.Set(key, std::move(value));
}

struct SaveData {
    Dictionary<float> FloatValues;
    Dictionary<int64_t> LongValues;
    Dictionary<std::string> StringValues;
    Dictionary<bool> BoolValues;
    Dictionary<int32_t> IntValues;

    void SetFloat(std::string_view key, float value) { StoreSet(FloatValues, key, value); }
    void SetLong(std::string_view key, int64_t value) { StoreSet(LongValues, key, value); }
    void SetString(std::string_view key, std::string value) { StoreSet(StringValues, key, std::move(value)); }
    void SetBool(std::string_view key, bool value) { StoreSet(BoolValues, key, value); }
    void SetInt(std::string_view key, int32_t value) { StoreSet(IntValues, key, value); }

    template <class V>
    Dictionary<V>& Values() {
        return const_cast<Dictionary<V>&>(std::as_const(*this).template Values<V>());
    }
    template <class V>
    const Dictionary<V>& Values() const {
        if constexpr (std::is_same_v<V, float>) {
            return FloatValues;
        } else if constexpr (std::is_same_v<V, int64_t>) {
            return LongValues;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return StringValues;
        } else if constexpr (std::is_same_v<V, bool>) {
            return BoolValues;
        } else {
            static_assert(std::is_same_v<V, int32_t>, "the store keeps float, long, string, bool and int values");
            return IntValues;
        }
    }

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace nrbf
