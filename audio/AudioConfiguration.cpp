/*
 * Turns the settings JSON into one shared configuration that the rest of the clip library reads.
 * The directory, the clip resolver and the loaded instance live together in a single static
 * record. SetResources has to come before the first GetInstance, because that call reads the file,
 * parses it through Parse and keeps the result. GetDatabase then hands out the parsed database, or
 * throws if parsing left none.
 */
#include "audio/AudioConfiguration.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"

namespace {

struct Resources {
    std::string directory;
    AudioConfiguration::ClipResolver clips;
    std::shared_ptr<AudioConfiguration> instance;
};

Resources& resources() {
    static Resources r;
    return r;
}

// A missing field and one of another type both read as an empty string, so {"key": 5} gives an
// empty key instead of an exception.
std::string Text(const nlohmann::json& item, const char* field) {
    auto it = item.find(field);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

AudioData ItemFrom(const nlohmann::json& item, const AudioConfiguration::ClipResolver& clips) {
    AudioData data(Text(item, "id"));
    data.Key = Text(item, "key");
    data.FolderPath = Text(item, "folderPath");
    data.Name = Text(item, "name");
    auto preload = item.find("preload");
    // Only an explicit false turns preloading off; a missing field or a non-boolean such as 0
    // counts as true.
    data.Preload = preload == item.end() || !preload->is_boolean() || preload->get<bool>();
    std::string clip = Text(item, "clip");
    if (!clip.empty() && clips) data.Clip = clips(clip);
    return data;
}

}  // namespace

void AudioConfiguration::SetResources(std::string directory, ClipResolver clips) {
    resources().directory = std::move(directory);
    resources().clips = std::move(clips);
}

// Passing false as the last argument of the JSON parse makes bad text come back as a discarded
// value instead of an exception. `out` is assigned only at the end, so a failure leaves it as it
// was.
bool AudioConfiguration::Parse(const std::string& text, const ClipResolver& clips, AudioConfiguration& out,
                               std::string* error) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    auto db = doc.find("database");
    if (db == doc.end() || db->is_null()) return true;  // an asset may exist before its database does
    if (!db->is_object() || !db->contains("items") || !(*db)["items"].is_array()) {
        if (error) *error = "\"database\" needs an \"items\" array";
        return false;
    }
    auto database = std::make_shared<AudioDatabase>();
    for (const auto& item : (*db)["items"])
        if (item.is_object()) database->Items().push_back(ItemFrom(item, clips));
    out._database = std::move(database);
    return true;
}

std::shared_ptr<AudioConfiguration> AudioConfiguration::GetInstance() {
    Resources& r = resources();
    if (r.instance) return r.instance;
    // Stored before the file is read, so a failed load is logged once and later calls return the
    // same configuration without trying again.
    r.instance = std::make_shared<AudioConfiguration>();
    const std::string path = r.directory + "/" + NAME + ".json";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Stands if the stream never opened; a failing Parse overwrites it with its own reason.
    std::string error = "cannot open the file";
    if (!in || !Parse(text.str(), r.clips, *r.instance, &error))
        engine::Debug::LogError("Audio Management: " + path + ": " + error);
    return r.instance;
}

std::shared_ptr<AudioDatabase> AudioConfiguration::GetDatabase() const {
    if (!_database) throw std::runtime_error("Audio Management: database has not been created");
    return _database;
}

void AudioConfiguration::ResetStatics() { resources() = Resources{}; }

static const engine::StaticReset kReset{"AudioConfiguration", &AudioConfiguration::ResetStatics};
