#pragma once
// The keyed clip library's database: the list of entries as edited, and the index by key built from it.
#include <map>
#include <string>
#include <vector>

#include "audio/AudioData.h"

class AudioDatabase {
public:
    // Indexes every entry that has both a key and a name; a later entry with the same key wins.
    void Initialize();
    // Throws when the key is not indexed: "Audio Database not found data at key: <key>".
    const AudioData& GetData(const std::string& key) const;
    engine::AudioClipPtr GetClip(const std::string& key) const { return GetData(key).Clip; }
    std::string GetClipPath(const std::string& key) const;

    void AddData() { _items.emplace_back(); }
    void DeleteDta(size_t index);
    void Clear() { _items.clear(); }
    std::vector<AudioData>& Items() { return _items; }
    const std::vector<AudioData>& Items() const { return _items; }

private:
    std::vector<AudioData> _items;
    std::map<std::string, AudioData> _data;
};
