#pragma once
// The game-services console's identifiers for this game.

struct GPGSIds {
    // The leaderboard of the total amount fed to dragons.
    static constexpr const char* leaderboard_feedamount = "dragonegg.feedamount";
};
