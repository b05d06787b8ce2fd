#pragma once
// The game's key-value store: five typed dictionaries (float, long, string, bool, int) that live in memory and
// are written whole to one save file every 30 s, on each scene change, and on pause and quit.
//
// Every write first runs the pre-save step: SavePlayer is broadcast so that the collectors copy their state
// in, "PAUSE_QUIT_TIME" is stamped, and the economy stores coins, tap power and tap count.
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

    void Start() override;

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

    // Runs the pre-save step and writes the save file; logs "Saved", or why the previous file was kept.
    void Save();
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
    bool SaveToFile(std::string* error);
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
};
