#pragma once
// The player's lifetime figures, kept in "statistics.json" beside the settings. They are counted from the
// game's own messages and written with each save; they never feed back into play.
#include <cstdint>

#include <nlohmann/json.hpp>

struct Statistics {
    int64_t taps = 0;
    int64_t coinsEarned = 0;
    int64_t eggsCracked = 0;
    int64_t totalFed = 0;
    int64_t diamondsEarned = 0;
    double secondsPlayed = 0;

    bool operator==(const Statistics&) const = default;

    nlohmann::json ToJson() const;
    // Missing, negative or wrongly typed figures read as 0.
    static Statistics FromJson(const nlohmann::json& object);
};

class PlayerStatistics {
public:
    static constexpr const char* kFileName = "statistics.json";

    // The figures, read from the file on first use; change them through Edit and write them with Save.
    static Statistics& Edit();
    static const Statistics& Current() { return Edit(); }
    static void Save();

    static void ResetStatics();
};
