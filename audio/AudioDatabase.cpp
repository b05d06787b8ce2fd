/*
 * Keeps an editable list and a lookup map holding copies of its entries. Lookups read only the
 * map, so an entry added or changed through Items() is not found by key until Initialize runs
 * again.
 */
#include "audio/AudioDatabase.h"

#include <stdexcept>

void AudioDatabase::Initialize() {
    for (const AudioData& item : _items)
        if (!item.Key.empty() && !item.Name.empty()) _data.insert_or_assign(item.Key, item);
}

const AudioData& AudioDatabase::GetData(const std::string& key) const {
    auto it = _data.find(key);
    if (it == _data.end()) throw std::runtime_error("Audio Database not found data at key: " + key);
    return it->second;
}

std::string AudioDatabase::GetClipPath(const std::string& key) const {
    const AudioData& data = GetData(key);
    return data.FolderPath + "/" + data.Name;
}

void AudioDatabase::DeleteDta(size_t index) {
    // An index past the end is ignored.
    if (index < _items.size()) _items.erase(_items.begin() + std::ptrdiff_t(index));
}
