#pragma once
// The game's key-value store: five typed dictionaries (float, long, string, bool, int) that live in memory and
// are written whole to one save file every 30 s, on each scene change, and on pause and quit.
//
// Every write first runs the pre-save step: SavePlayer is broadcast so that the collectors copy their state
// in, "PAUSE_QUIT_TIME" is stamped, and the economy stores coins, tap power and tap count.
//
// Where the write happens: a headless run writes the file in the frame that saves, so that a script or a
// test finds the file and the log line of a save as soon as the save returns. The window encodes the store
// in the frame and hands the bytes to the save writer's thread (SaveWriter.h), which makes the durable
// write; that write's lines ("Saved", or why the previous file was kept, and any warning) reach the log at
// the first frame after it is done, or when the store waits for it. The save before a pause and the quit
// save wait, because the process may be stopped or end as soon as they return; so does a store that is
// destroyed. A save handed in while an older one still waits for the disk replaces it: one write, one
// "Saved". The side files the pre-save step writes (SideFile.h) go the same way, and their lines come with
// the save's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/nrbf/SaveData.h"

class DataHelper : public engine::Component {
public:
    // Appended to the data directory; the leading slash is part of it.
    static constexpr const char* STR_SAVE_DATA_FILE_NAME = "/MySaveDataJSON.dat";

    // The record the save file holds: the five dictionaries in file order, with their change and bucket
    // counts, so that a file read and written again keeps the counts it came with.
    using Data = nrbf::SaveData;

    // The economy's part of the pre-save step (coins, tap power, tap count); skipped while empty.
    static std::function<void()> onSaveEconomy;

    DataHelper();

    void Start() override;
    // Logs the lines of the writes that finished since the last frame: this store's and the side files'.
    void Update() override;
    // Waits for this store's writes, so that none is lost and their lines reach the log.
    void OnDestroy() override;

    // Insert or replace, in memory only; the file sees the value at the next save.
    void SetFloat(std::string_view key, float value);
    void SetLong(std::string_view key, int64_t value);
    void SetString(std::string_view key, std::string value);
    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int32_t value);

    float GetFloat(std::string_view key) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // No value for an absent key, which differs from a stored 0: each caller applies its own default.
    std::optional<int> GetInt(std::string_view key) const;

    // Runs the pre-save step and writes the save file, or hands it to the writer (see above); logs "Saved",
    // or why the previous file was kept.
    void Save();
    // Save(), then WaitForWrites(): when it returns the file holds the state of this save.
    void SaveAndWait();
    // Blocks until every write handed to the writer (this store's, the side files') is on the disk, and logs
    // their lines.
    void WaitForWrites();
    // Puts `bytes` (a save file's bytes) in place of the save file. The game's state is saved first, so that
    // the file replaced, kept as the backup, is the progress of this moment. Nothing is replaced unless the
    // bytes read as a save and both writes can be made. From then on this store writes nothing: what it
    // holds is no longer the file's, and the game starts again from the file. "" when done, else why not
    // (nothing then changed, and the store saves as before).
    std::string ReplaceSaveFile(const std::vector<uint8_t>& bytes);
    // True once ReplaceSaveFile has put another save in place.
    bool IsReplaced() const { return _replaced; }
    void Load() { LoadFromFile(); }
    bool IsFirstLaunch() const { return _isFirstLaunch; }
    // Fills the store from the save file, falling back to its backup, then to the defaults.
    void LoadFromFile();

    // The save file's full path: the data directory followed by STR_SAVE_DATA_FILE_NAME.
    std::string SavePath() const;
    const Data& GetSaveData() const { return _data; }

    static void ResetStatics();

private:
    struct ReadOutcome;

    void mySaveFunc();
    void SaveToFile();
    bool MaySave(std::string* error);
    bool WritesInBackground() const;
    void DeliverWrites();
    void LogWrite(bool ok, const std::string& error, const std::string& warning);
    void SetLoadedData(std::optional<Data> loadedData);
    bool HasDataDirectory() const;
    ReadOutcome ReadSave(const std::string& path) const;
    std::string KeepAside(const std::string& path);
    std::string KeptAs(const std::string& path, const std::string& what, bool denied = false);
    void CheckBackup(const std::string& backupPath);
    bool Unopened(const std::string& path) const;
    bool MovePendingAside(std::string* error);
    std::string UtcStamp() const;
    // The web build's cloud saves; this build keeps its saves on the device.
    void SaveToYandex() {}
    void LoadFromYandex() {}

    Data _data;
    nrbf::Dictionary<float>& _dataFloat = _data.FloatValues;
    nrbf::Dictionary<int64_t>& _dataLong = _data.LongValues;
    nrbf::Dictionary<std::string>& _dataString = _data.StringValues;
    nrbf::Dictionary<bool>& _dataBool = _data.BoolValues;
    nrbf::Dictionary<int32_t>& _dataInt = _data.IntValues;
    bool _isFirstLaunch = false;
    // Unreadable files that could not be renamed yet; no save may replace them until they are.
    std::vector<std::string> _keepAside;
    // Files that were there at start but could not be opened (no permission): nobody saw what they hold,
    // so no save replaces them in this run.
    std::vector<std::string> _unopened;
    engine::Connection _sceneChanged;
    // This store's name with the writer, and its saves handed over whose lines are not yet logged.
    const uint64_t _writerClient;
    int _writesInFlight = 0;
    bool _started = false;
    bool _replaced = false;
};
