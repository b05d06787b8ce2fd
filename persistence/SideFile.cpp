#include "persistence/SideFile.h"

#include <cstdio>

#include "persistence/SaveFile.h"
#include "persistence/SaveWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/file/Read.h"
#include "platform/file/Write.h"

namespace sidefile {

namespace {

// Far more than any of these files holds; a bigger one is not ours.
constexpr size_t kMaxSideFileBytes = 1 << 20;

// The side files' name with the save writer: their writes' lines are told apart from the store's.
const uint64_t kWriterClient = SaveWriter::NewClient();

void LogWrite(const std::string& path, const SaveFile::WriteResult& written) {
    if (!written.ok)
        engine::Debug::LogError("Could not write " + path + ": " + written.error);
    else if (!written.warning.empty())
        engine::Debug::Log(written.warning);
}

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
    SaveWriter::Shared().Wait();  // what the last write left, even one still on its way to the disk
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

// Most of these writes come in the pre-save step, so they go where the save goes: to the writer thread in
// the window, in the frame headless (see DataHelper.h).
bool Write(const std::string& path, const nlohmann::json& object) {
    if (path.empty()) return false;
    const std::string text = object.dump(2) + "\n";
    SaveWriter::Job job{path, std::vector<uint8_t>(text.begin(), text.end()), false};
    engine::Engine* current = engine::Engine::Current();
    if (current && !current->application().headless) {
        SaveWriter::Shared().Submit(kWriterClient, std::move(job));
        return true;
    }
    SaveWriter::Shared().Wait();  // never two writes at once, should some have been handed over before
    SaveFile::WriteResult written = SaveWriter::Write(job);
    LogWrite(path, written);
    return written.ok;
}

void LogFinishedWrites() {
    for (const SaveWriter::Outcome& outcome : SaveWriter::Shared().Take(kWriterClient))
        LogWrite(outcome.path, outcome.result);
}

}  // namespace sidefile
