#include "platform/sdk/LocalGameServicesProvider.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/sdk/DataFiles.h"
#include "platform/sdk/Dispatcher.h"
#include "platform/sdk/LeaderboardOverlay.h"
#include "platform/sdk/Services.h"

namespace sdk {
namespace {

void Deliver(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(fn));
}

}  // namespace

std::string SystemUserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

LocalGameServicesProvider::LocalGameServicesProvider(std::string dataDir, std::string playerName)
    : dataDir_(std::move(dataDir)), playerName_(playerName.empty() ? SystemUserName() : std::move(playerName)) {}

void LocalGameServicesProvider::Authenticate(SignInInteractivity, std::function<void(SignInStatus)> onResult) {
    SignInStatus status = SignInStatus::Success;
    if (!active_)
        status = SignInStatus::DeveloperError;
    else if (signingIn_)
        status = SignInStatus::AlreadyInProgress;
    else
        signingIn_ = true;
    // The local profile needs no prompt: the answer comes on the next frame whatever the interactivity.
    std::weak_ptr<LocalGameServicesProvider> self = weak_from_this();
    Deliver([self, status, onResult = std::move(onResult)] {
        auto p = self.lock();
        if (!p) return;
        if (status == SignInStatus::Success) {
            p->signingIn_ = false;
            p->signedIn_ = true;
        }
        if (onResult) onResult(status);
    });
}

std::optional<std::string> LocalGameServicesProvider::LocalUserName() const {
    if (!IsAuthenticated()) return std::nullopt;
    return playerName_;
}

std::optional<std::string> LocalGameServicesProvider::LeaderboardPath(const std::string& id) const {
    return DataFilePath(dataDir_, "leaderboard-" + SafeFileName(id) + ".json");
}

std::optional<long> LocalGameServicesProvider::BestScore(const std::string& id) const {
    auto path = LeaderboardPath(id);
    auto text = path ? ReadWholeFile(*path) : std::nullopt;
    if (!text) return std::nullopt;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("best") || !doc["best"].is_number_integer()) {
        engine::Debug::LogError("Leaderboard file " + *path + " is damaged; its score is not counted");
        return std::nullopt;
    }
    return doc["best"].get<long>();
}

bool LocalGameServicesProvider::StoreBest(long score, const std::string& id) {
    auto best = BestScore(id);
    if (best && *best >= score) return true;
    auto path = LeaderboardPath(id);
    if (!path) return false;
    nlohmann::ordered_json doc;
    doc["leaderboard"] = id;
    doc["player"] = playerName_;
    doc["best"] = score;
    std::string error;
    if (WriteFileAtomically(*path, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", &error))
        return true;
    engine::Debug::LogError("Leaderboard score not kept: " + error);
    return false;
}

void LocalGameServicesProvider::ReportScore(long score, const std::string& id, std::function<void(bool)> onDone) {
    bool ok = IsAuthenticated() && StoreBest(score, id);
    Deliver([ok, onDone = std::move(onDone)] {
        if (onDone) onDone(ok);
    });
}

void LocalGameServicesProvider::ShowLeaderboardUI(const std::string& id) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    LeaderboardOverlay::Entry entry{playerName_, BestScore(id)};
    if (e->application().headless) {
        std::string line = "Leaderboard " + id + ": ";
        line += entry.best ? "1. " + entry.player + " " + std::to_string(*entry.best) : "no scores yet";
        engine::Debug::Log(line);
        return;
    }
    overlay_ = LeaderboardOverlay::Open(*e, entry, [this] { overlay_.reset(); });
}

}  // namespace sdk
