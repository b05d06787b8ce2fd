#include "persistence/DataHelper.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/Messenger.h"
#include "persistence/CONS.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveWriter.h"
#include "persistence/SideFile.h"
#include "persistence/UnixTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

using engine::Debug;

std::function<void()> DataHelper::onSaveEconomy;
static const engine::StaticReset kReset{"DataHelper", &DataHelper::ResetStatics};

namespace {
// Seconds of game time between the timed saves, and before the first.
constexpr float kSaveIntervalSeconds = 30.0f;

template <class V>
V ValueOr(const nrbf::Dictionary<V>& dictionary, std::string_view key, V fallback) {
    const V* found = dictionary.Find(key);
    return found ? *found : std::move(fallback);
}
}  // namespace

struct DataHelper::ReadOutcome {
    SaveFile::ReadStatus status = SaveFile::ReadStatus::Missing;
    std::optional<Data> data;
    std::string error;
};

DataHelper::DataHelper() : _writerClient(SaveWriter::NewClient()) {}

void DataHelper::Start() {
    _started = true;
    Debug::Log("Save data directory: " + engine().application().persistentDataPath);
    InvokeRepeating([this] { Save(); }, kSaveIntervalSeconds, kSaveIntervalSeconds);
    _sceneChanged = engine().activeSceneChanged.Connect([this](const std::string&, const std::string&) { Save(); });
}

void DataHelper::SetFloat(std::string_view key, float value) { _data.SetFloat(key, value); }
void DataHelper::SetLong(std::string_view key, int64_t value) { _data.SetLong(key, value); }
void DataHelper::SetString(std::string_view key, std::string value) { _data.SetString(key, std::move(value)); }
void DataHelper::SetBool(std::string_view key, bool value) { _data.SetBool(key, value); }
void DataHelper::SetInt(std::string_view key, int32_t value) { _data.SetInt(key, value); }

float DataHelper::GetFloat(std::string_view key) const { return ValueOr(_dataFloat, key, 0.0f); }
int64_t DataHelper::GetLong(std::string_view key, int64_t defaultValue) const {
    return ValueOr(_dataLong, key, defaultValue);
}
std::string DataHelper::GetString(std::string_view key, std::string defaultValue) const {
    return ValueOr(_dataString, key, std::move(defaultValue));
}
bool DataHelper::GetBool(std::string_view key, bool defaultValue) const {
    return ValueOr(_dataBool, key, defaultValue);
}
std::optional<int> DataHelper::GetInt(std::string_view key) const {
    const int32_t* found = _dataInt.Find(key);
    return found ? std::optional<int>(*found) : std::nullopt;
}

std::string DataHelper::SavePath() const { return engine().application().persistentDataPath + STR_SAVE_DATA_FILE_NAME; }

// Without a data directory the file name alone would land in the root of the filesystem.
bool DataHelper::HasDataDirectory() const { return !engine().application().persistentDataPath.empty(); }

void DataHelper::Save() {
    if (_replaced) return;  // the file is another save's now, and this store's state would undo it
    DeliverWrites();        // the lines of earlier saves first, so that the log keeps the order of the saves
    SaveToFile();
}

void DataHelper::SaveAndWait() {
    Save();
    WaitForWrites();
}

void DataHelper::mySaveFunc() {
    Messenger::Broadcast(MessengerKeys::SavePlayer);
    // The int time becomes a 32-bit float here, as the file has always kept it.
    SetFloat(CONS::PAUSE_QUIT_TIME, float(UnixTimeNow()));
    if (onSaveEconomy) onSaveEconomy();
}

void DataHelper::SaveToFile() {
    SaveWriter::Batch oneWakeUp(SaveWriter::Shared());
    mySaveFunc();
    std::string refused;
    if (!MaySave(&refused)) {
        LogWrite(false, refused, "");
        return;
    }
    SaveFile file(SavePath());
    SaveWriter::Job job{file.path(), nrbf::Encode(GetSaveData()), !Unopened(file.backupPath())};
    if (!WritesInBackground()) {
        WaitForWrites();  // never two writes at once, should the store have handed some over before
        SaveFile::WriteResult written = SaveWriter::Write(job);
        LogWrite(written.ok, written.error, written.warning);
        return;
    }
    SaveWriter::Shared().Submit(_writerClient, std::move(job));
    ++_writesInFlight;
}

std::string DataHelper::ReplaceSaveFile(const std::vector<uint8_t>& bytes) {
    if (_replaced) return "another save was put in place already";
    nrbf::DecodeResult decoded = nrbf::Decode(bytes);
    if (!decoded.ok()) return "not a save file: " + decoded.error->ToString();
    std::string refused;
    if (!MaySave(&refused)) return refused;
    SaveFile file(SavePath());
    if (Unopened(file.backupPath()))
        return "the backup could not be opened when the game started, so the save it would replace could not be kept";
    mySaveFunc();
    WaitForWrites();  // no older save of this store may land after these two
    SaveFile::WriteResult current = file.Write(nrbf::Encode(GetSaveData()));
    if (!current.ok) return current.error;
    SaveFile::WriteResult replaced = file.Write(bytes);
    if (!replaced.ok) return replaced.error;
    if (!replaced.warning.empty()) engine().log().Error("The save was replaced, but " + replaced.warning);
    _replaced = true;
    Debug::Log("The save file was replaced; the one before it is kept as " + file.backupPath());
    return "";
}

// The checks that need the store's own memory of what it found at start stay on this thread; the writer
// gets only files this run may replace.
bool DataHelper::MaySave(std::string* error) {
    if (!HasDataDirectory()) {
        *error = "there is no data directory";
        return false;
    }
    if (!MovePendingAside(error)) return false;
    if (Unopened(SavePath())) {
        *error =
            "the save file could not be opened when the game started, and the game does not save over a "
            "file it could not read";
        return false;
    }
    return true;
}

bool DataHelper::WritesInBackground() const { return !engine().application().headless; }

void DataHelper::Update() { DeliverWrites(); }

// The store that ran the game waits for everything still on its way, side files included, so that their
// lines reach its log. A copy that came with a later scene and removes itself never saved: it must not hold
// up that scene's first frame for the save its loading made.
void DataHelper::OnDestroy() {
    if (_started || _writesInFlight > 0) WaitForWrites();
}

void DataHelper::WaitForWrites() {
    SaveWriter::Shared().Wait();
    DeliverWrites();
}

// The side files written in the pre-save step were handed in before the save itself: their lines first.
void DataHelper::DeliverWrites() {
    SaveWriter& writer = SaveWriter::Shared();
    if (!writer.HasOutcomes()) return;
    sidefile::LogFinishedWrites();
    for (const SaveWriter::Outcome& outcome : writer.Take(_writerClient)) {
        _writesInFlight -= outcome.saves;
        LogWrite(outcome.result.ok, outcome.result.error, outcome.result.warning);
    }
}

// Into this store's own engine: the lines of a write may arrive while another engine is the current one.
void DataHelper::LogWrite(bool ok, const std::string& error, const std::string& warning) {
    engine::Log& log = engine().log();
    if (!ok) {
        log.Error("The game could not be saved (" + error +
                  "); the previous save file is unchanged, and the next save tries again");
        return;
    }
    if (!warning.empty()) log.Error("The game was saved, but " + warning);
    log.Info("Saved");
}

void DataHelper::SetLoadedData(std::optional<Data> loadedData) {
    if (loadedData) _data = std::move(*loadedData);
}

DataHelper::ReadOutcome DataHelper::ReadSave(const std::string& path) const {
    ReadOutcome outcome;
    SaveFile::ReadResult read = SaveFile::Read(path);
    outcome.status = read.status;
    outcome.error = read.error;
    if (read.status != SaveFile::ReadStatus::Read) return outcome;
    nrbf::DecodeResult decoded = nrbf::Decode(read.bytes);
    if (!decoded.ok()) {
        outcome.status = SaveFile::ReadStatus::Failed;
        outcome.error = "not a save file: " + decoded.error->ToString();
        return outcome;
    }
    outcome.data = std::move(decoded.data);
    return outcome;
}

std::string DataHelper::UtcStamp() const {
    engine::DateTime t = engine().clock().UtcNow();
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// Returns the name the file now has, or "" when it could not be renamed; saving then waits until it can be.
std::string DataHelper::KeepAside(const std::string& path) {
    std::string error;
    std::string moved = SaveFile::MoveAside(path, UtcStamp(), &error);
    if (!moved.empty()) return moved;
    Debug::LogError("The unreadable file " + path + " could not be moved aside (" + error +
                    "); the game will not save over it");
    _keepAside.push_back(path);
    return "";
}

bool DataHelper::MovePendingAside(std::string* error) {
    while (!_keepAside.empty()) {
        if (!SaveFile::Exists(_keepAside.back())) {  // someone took it away: nothing left to protect
            _keepAside.pop_back();
            continue;
        }
        std::string moved = SaveFile::MoveAside(_keepAside.back(), UtcStamp(), error);
        if (moved.empty()) {
            *error = "the unreadable file " + _keepAside.back() + " is still in the way: " + *error;
            return false;
        }
        Debug::Log("The unreadable file " + _keepAside.back() + " was kept as " + moved);
        _keepAside.pop_back();
    }
    return true;
}

void DataHelper::LoadFromFile() {
    // What the last save wrote, even one of an earlier store still on its way to the disk.
    SaveWriter::Shared().Wait();
    if (!HasDataDirectory()) {
        Debug::LogError("There is no data directory: the game starts from the defaults and is not saved");
        return;
    }
    SaveFile file(SavePath());
    ReadOutcome main = ReadSave(file.path());
    if (main.data) {
        SetLoadedData(std::move(main.data));
        _isFirstLaunch = false;
        CheckBackup(file.backupPath());
        return;
    }
    ReadOutcome backup = ReadSave(file.backupPath());
    if (main.status == SaveFile::ReadStatus::Missing && backup.status == SaveFile::ReadStatus::Missing) {
        Debug::Log(std::string(STR_SAVE_DATA_FILE_NAME) + " not exist!");
        _isFirstLaunch = true;
        return;
    }
    _isFirstLaunch = false;
    const bool mainMissing = main.status == SaveFile::ReadStatus::Missing;
    std::string message =
        mainMissing ? "The save file is missing" : "The save file could not be read (" + main.error + ")";
    if (backup.data) {
        message += "; using the backup.";
    } else if (backup.status == SaveFile::ReadStatus::Missing) {
        message += " and there is no backup; starting from the defaults.";
    } else {
        message += (mainMissing ? " and its backup could not be read (" : " and neither could its backup (") +
                   backup.error + "); starting from the defaults.";
    }
    const auto denied = SaveFile::ReadStatus::Denied;
    if (!mainMissing) message += KeptAs(file.path(), "The unreadable file", main.status == denied);
    if (backup.status == SaveFile::ReadStatus::Failed || backup.status == denied)
        message += KeptAs(file.backupPath(), "The unreadable backup", backup.status == denied);
    Debug::LogError(message);
    SetLoadedData(std::move(backup.data));
}

std::string DataHelper::KeptAs(const std::string& path, const std::string& what, bool denied) {
    if (denied) {
        _unopened.push_back(path);
        return path == SavePath() ? " The save file is left as it is, and nothing is saved in this run: the game "
                                    "does not save over a file it could not read."
                                  : " The backup is left as it is: the game does not replace a file it could not read.";
    }
    std::string moved = KeepAside(path);
    return moved.empty() ? "" : " " + what + " was kept as " + moved + ".";
}

bool DataHelper::Unopened(const std::string& path) const {
    return std::find(_unopened.begin(), _unopened.end(), path) != _unopened.end();
}

// Beside a good save, a backup that does not read is worth nothing: a copy of the save takes its place.
void DataHelper::CheckBackup(const std::string& backupPath) {
    ReadOutcome backup = ReadSave(backupPath);
    if (backup.data || backup.status == SaveFile::ReadStatus::Missing) return;
    std::string message = "The backup could not be read (" + backup.error + ")";
    if (backup.status == SaveFile::ReadStatus::Denied) {
        Debug::LogError(message + "." + KeptAs(backupPath, "The unreadable backup", true));
        return;
    }
    std::string error = SaveFile(SavePath()).ReplaceBackup();
    if (error.empty()) {
        Debug::Log(message + "; it was replaced with a copy of the save file.");
    } else {
        Debug::LogError(message + " and could not be replaced (" + error + ")");
    }
}

void DataHelper::ResetStatics() { onSaveEconomy = nullptr; }
