/*
 * Sends a score to the given leaderboard only while the player is authenticated, and logs the
 * outcome when the service calls back; nothing is retried.
 */
#include "services/GooglePlayUtils.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

void GooglePlayUtils::LogScoreInGameService(int score, const std::string& leaderBoard) {
    sdk::IGameServicesProvider& services = sdk::Services::GameServices();
    if (!services.IsAuthenticated()) return;
    services.ReportScore(score, leaderBoard, [](bool success) {
        engine::Debug::Log(success ? "log to leaderboard succeeded" : "log to leaderboard failed");
    });
}
