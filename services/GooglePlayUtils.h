#pragma once
// Leaderboard scores for the game service.
#include <string>

class GooglePlayUtils {
public:
    // Reports the score when the player is signed in; a score sent while signed out is simply lost.
    static void LogScoreInGameService(int score, const std::string& leaderBoard);
};
