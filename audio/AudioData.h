#pragma once
// One entry of the keyed clip library's database, and the editor field that picks an entry by key.
#include <string>

#include "platform/engine/AudioClip.h"

class AudioData {
public:
    // Takes a new identifier when it has none yet.
    explicit AudioData(std::string id = "");

    engine::AudioClipPtr Clip;  // the clip, when it is part of the build
    std::string Key;
    std::string FolderPath;  // where the clip's file is, for loading by path
    std::string Name;        // the clip's file name
    bool Preload = true;

    const std::string& ID() const { return _id; }
    void GenerateID();

private:
    std::string _id;
};

// A random identifier in the standard 36-character form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewGuid();

class AudioDataProperty {
public:
    AudioDataProperty() = default;
    AudioDataProperty(std::string id, std::string key) : _id(std::move(id)), _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

private:
    std::string _id = "Null";
    std::string _key = "None";
};
