#pragma once
// The keyed clip library's settings asset, "AudioManagementSettings": it holds the database. The asset
// is a JSON file in the game's resources directory; its entries name their clips, which the scene set-up
// resolves to the clips the build carries.
#include <functional>
#include <memory>
#include <string>

#include "audio/AudioDatabase.h"

class AudioConfiguration {
public:
    static constexpr const char* PATH = "Assets/Resources";
    static constexpr const char* NAME = "AudioManagementSettings";

    using ClipResolver = std::function<engine::AudioClipPtr(const std::string& clipName)>;

    // Where GetInstance finds the asset (directory/AudioManagementSettings.json) and its clips.
    static void SetResources(std::string directory, ClipResolver clips);

    // Loads the asset the first time. A missing or unreadable asset is reported and gives a configuration
    // without a database.
    static std::shared_ptr<AudioConfiguration> GetInstance();

    // Throws "Audio Management: database has not been created" when there is none.
    std::shared_ptr<AudioDatabase> GetDatabase() const;
    engine::AudioClipPtr GetClip(const std::string& key) const { return GetDatabase()->GetData(key).Clip; }
    std::string GetClipPath(const std::string& key) const { return GetDatabase()->GetClipPath(key); }
    void SetDatabase(std::shared_ptr<AudioDatabase> database) { _database = std::move(database); }
    bool HasDatabase() const { return _database != nullptr; }

    // The asset from its JSON text; false with a reason when the text is not the asset.
    static bool Parse(const std::string& text, const ClipResolver& clips, AudioConfiguration& out, std::string* error);

    static void ResetStatics();

private:
    std::shared_ptr<AudioDatabase> _database;
};
