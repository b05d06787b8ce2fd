#include "persistence/SideFile.h"

#include <cstdio>

#include "persistence/SaveFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/file/Read.h"
#include "platform/file/Write.h"

namespace sidefile {

namespace {

// Far more than any of these files holds; a bigger one is not ours.
constexpr size_t kMaxSideFileBytes = 1 << 20;

std::string UtcStamp() {
    engine::Engine* current = engine::Engine::Current();
    engine::DateTime t = current ? current->clock().UtcNow() : engine::SystemClock().UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

void KeepAside(const std::string& path, const std::string& why) {
    std::string error;
    std::string moved = SaveFile::MoveAside(path, UtcStamp(), &error);
    if (moved.empty())
        engine::Debug::LogError(path + " is damaged (" + why + ") and could not be moved aside (" + error +
                                "); its defaults are used");
    else
        engine::Debug::LogError(path + " is damaged (" + why + "); kept as " + moved + ", its defaults are used");
}

}  // namespace

std::string PathOf(const std::string& fileName) {
    engine::Engine* current = engine::Engine::Current();
    if (!current || current->application().persistentDataPath.empty()) return "";
    return current->application().persistentDataPath + "/" + fileName;
}

std::optional<nlohmann::json> Read(const std::string& path) {
    if (path.empty()) return std::nullopt;
    fileio::Result<std::string> text = fileio::ReadTextFile(path, kMaxSideFileBytes);
    if (!text) {
        if (text.kind() == fileio::ErrorKind::Missing) return std::nullopt;
        // A file we may not open (or a folder by that name) is left where it is: it is not ours to move.
        if (text.kind() == fileio::ErrorKind::PermissionDenied || text.kind() == fileio::ErrorKind::NotRegularFile)
            engine::Debug::LogError(text.message() + "; its defaults are used");
        else
            KeepAside(path, text.message());
        return std::nullopt;
    }
    nlohmann::json object = nlohmann::json::parse(text.value(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        KeepAside(path, "not a JSON object");
        return std::nullopt;
    }
    return object;
}

bool Write(const std::string& path, const nlohmann::json& object) {
    if (path.empty()) return false;
    fileio::Result<fileio::Written> written = fileio::WriteFileAtomically(path, object.dump(2) + "\n");
    if (!written) {
        engine::Debug::LogError("Could not write " + path + ": " + written.message());
        return false;
    }
    if (!written->warning.empty()) engine::Debug::Log(written->warning);
    return true;
}

}  // namespace sidefile
