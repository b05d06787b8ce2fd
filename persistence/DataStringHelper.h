#pragma once
// A string-only store that lives in memory; nothing saves it.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/nrbf/Dictionary.h"

class DataStringHelper : public engine::Component {
public:
    void SetString(std::string_view key, std::string value) { _dataString.Set(key, std::move(value)); }
    // "" when the key is absent.
    std::string GetString(std::string_view key) const {
        const std::string* found = _dataString.Find(key);
        return found ? *found : std::string();
    }

private:
    nrbf::Dictionary<std::string> _dataString;
};

// A record of string values alone, of the same shape as the store's string dictionary.
struct PlayerStringData {
    nrbf::Dictionary<std::string> StringValues;
};
