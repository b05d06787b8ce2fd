/*
 * Provides sign-in and leaderboards from local files, with a JSON file named after the leaderboard
 * id that holds a single best score. Scores are read and written during the call itself, while the
 * answers to Authenticate and ReportScore are posted to the engine's dispatcher. ReportScore
 * stores nothing unless IsAuthenticated holds, so signing in comes first. Showing a leaderboard
 * reads the score from its file again and hands it to an overlay, or to the log when the
 * application is headless.
 */
#include "platform/sdk/LocalGameServicesProvider.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/file/Read.h"
#include "platform/file/Write.h"
#include "platform/sdk/DataFiles.h"
#include "platform/sdk/Dispatcher.h"
#include "platform/sdk/LeaderboardOverlay.h"
#include "platform/sdk/Services.h"

namespace sdk {
namespace {

void Deliver(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(fn));
}

struct KeptScore {
    std::optional<long> best;
    bool replaceable = true;  // false when the file is there but could not be read: it is left as it is
};

KeptScore ReadKeptScore(const std::string& path) {
    KeptScore kept;
    fileio::Result<std::string> text = fileio::ReadTextFile(path);
    if (!text) {
        if (text.kind() == fileio::ErrorKind::Missing) return kept;
        kept.replaceable = false;
        engine::Debug::LogError("Leaderboard file " + path + " cannot be read (" + text.message() +
                                "); its score is not counted");
        return kept;
    }
    auto doc = nlohmann::json::parse(text.value(), nullptr, false);
    // A file that reads but has no whole number as its best, such as 12.5 or a text, leaves
    // replaceable true, so the next stored score overwrites it. The contains test comes before
    // doc["best"], which would otherwise add a null entry for a missing key.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("best") || !doc["best"].is_number_integer()) {
        engine::Debug::LogError("Leaderboard file " + path + " is damaged; its score is not counted");
        return kept;
    }
    kept.best = doc["best"].get<long>();
    return kept;
}

}  // namespace

// Tries the account name of the effective user, then USER, then a fixed word, so the result is
// never empty. Returning a std::string copies the name out of getpwuid's static storage.
std::string SystemUserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

LocalGameServicesProvider::LocalGameServicesProvider(std::string dataDir, std::string playerName)
    : dataDir_(std::move(dataDir)), playerName_(playerName.empty() ? SystemUserName() : std::move(playerName)) {}

void LocalGameServicesProvider::Authenticate(SignInInteractivity, std::function<void(SignInStatus)> onResult) {
    // The status is settled at the call, not at delivery: of two calls made before the first is
    // answered, the first gets Success and the second AlreadyInProgress.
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
        // Only the call that set signingIn_ clears it. The flags change before onResult runs, so
        // the callback already finds signedIn_ set.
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
    return path ? ReadKeptScore(*path).best : std::nullopt;
}

bool LocalGameServicesProvider::StoreBest(long score, const std::string& id) {
    auto path = LeaderboardPath(id);
    if (!path) return false;
    KeptScore kept = ReadKeptScore(*path);
    // With 500 kept, a report of 400 or 500 returns true without writing, and 600 replaces the
    // file. An unreadable file yields no best, so it falls through to the replaceable test and
    // gives false.
    if (kept.best && *kept.best >= score) return true;
    if (!kept.replaceable) {
        engine::Debug::LogError("Leaderboard score not kept: " + *path +
                                " is left as it is, since it could not be read");
        return false;
    }
    nlohmann::ordered_json doc;
    doc["leaderboard"] = id;
    doc["player"] = playerName_;
    doc["best"] = score;
    // The id or player name may hold broken UTF-8; the replace handler substitutes such bytes,
    // where the default one would throw.
    fileio::Result<fileio::Written> written =
        fileio::WriteFileAtomically(*path, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!written) {
        engine::Debug::LogError("Leaderboard score not kept: " + written.message());
        return false;
    }
    if (!written->warning.empty()) engine::Debug::LogError("Leaderboard score kept, but " + written->warning);
    return true;
}

void LocalGameServicesProvider::ReportScore(long score, const std::string& id, std::function<void(bool)> onDone) {
    // When not authenticated, the short circuit gives false without touching the file. The result
    // is fixed here, before the callback is posted.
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
        // The file holds one score, so the rank can only be 1.
        line += entry.best ? "1. " + entry.player + " " + std::to_string(*entry.best) : "no scores yet";
        engine::Debug::Log(line);
        return;
    }
    overlay_ = LeaderboardOverlay::Open(*e, entry, [this] { overlay_.reset(); });
}

}  // namespace sdk
