#include "platform/sdk/LocalAnalyticsProvider.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/file/Append.h"
#include "platform/sdk/DataFiles.h"

namespace sdk {
namespace {

// The time as "2026-12-22T23:35:10" and the milliseconds apart, for the seconds to be reused.
struct Stamp {
    int64_t whole;
    int ms;
};

Stamp StampOf(double utcSeconds) {
    double whole = std::floor(utcSeconds);
    int ms = int(std::lround((utcSeconds - whole) * 1000));
    if (ms == 1000) {
        whole += 1;
        ms = 0;
    }
    return {int64_t(whole), ms};
}

void AppendMilliseconds(std::string& out, int ms) {
    char buf[8];
    std::snprintf(buf, sizeof buf, ".%03dZ", ms);
    out += buf;
}

// A text that JSON writes as it is: printable ASCII without quote or backslash. Game events are named and
// valued this way; anything else goes through the JSON library, so the line stays exactly what it writes.
bool Plain(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

bool WrittenAsItIs(const std::string& name, const AnalyticsParameters& parameters) {
    if (!Plain(name)) return false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!Plain(parameters[i].first) || !Plain(parameters[i].second)) return false;
        // A key given twice is written once, with the later value in the earlier place.
        for (size_t j = 0; j < i; ++j)
            if (parameters[j].first == parameters[i].first) return false;
    }
    return true;
}

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    out += text;
    out += '"';
}

void AppendLineThroughJson(std::string& out, const std::string& isoTime, const std::string& name,
                           const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    nlohmann::ordered_json line;
    line["time"] = isoTime;
    line["event"] = name;
    line["params"] = std::move(params);
    // Texts from the game may hold broken UTF-8; they are kept readable rather than refused.
    out += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendLine(std::string& out, const std::string& isoTime, const std::string& name,
                const AnalyticsParameters& parameters) {
    if (!WrittenAsItIs(name, parameters)) return AppendLineThroughJson(out, isoTime, name, parameters);
    out += "{\"time\":";
    AppendQuoted(out, isoTime);
    out += ",\"event\":";
    AppendQuoted(out, name);
    out += ",\"params\":{";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) out += ',';
        AppendQuoted(out, parameters[i].first);
        out += ':';
        AppendQuoted(out, parameters[i].second);
    }
    out += "}}";
}

}  // namespace

class LocalAnalyticsProvider::Pending {
public:
    explicit Pending(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    // False, with the reason, when there is nowhere to write.
    bool Add(double utcSeconds, const std::string& name, const AnalyticsParameters& parameters, std::string* error);
    void FlushIfDue(double utcSeconds) {
        if (!lines_.empty() && (utcSeconds - oldest_ >= kFlushSeconds || utcSeconds < oldest_)) Flush();
    }
    void Flush();
    // Events are fire and forget; one line tells the user why they are not being kept.
    void Report(const std::string& error) {
        if (!reportedFailure_) engine::Debug::LogError("Analytics events are not kept: " + error);
        reportedFailure_ = true;
    }

private:
    bool Open(std::string* error);

    std::string dataDir_;
    std::string lines_;  // whole lines, each ending in a newline
    double oldest_ = 0;  // when the first of them was logged
    // Kept open between writes; an append cut short leaves the next one to start on a fresh line.
    std::optional<fileio::Appender> file_;
    bool reportedFailure_ = false;
    // The stamp's date and time to the second, made again only when the second changes.
    int64_t second_ = INT64_MIN;
    std::string secondText_, time_;
};

namespace {

// One engine's part: a frame hook that writes each provider's events once they are due, and the pause and
// quit signals that write them at once. Providers are held weakly: either may outlive the other.
class FlushSchedule {
public:
    explicit FlushSchedule(engine::Engine& engine) {
        engine.AddFrameHook(engine::FramePhase::EndFrame, [this, &engine](float) {
            const double now = engine.clock().UtcNowSeconds();
            Each([now](LocalAnalyticsProvider::Pending& p) { p.FlushIfDue(now); });
        });
        paused_ = engine.applicationPaused.Connect([this](bool paused) {
            if (paused) Each([](LocalAnalyticsProvider::Pending& p) { p.Flush(); });
        });
        quitting_ =
            engine.applicationQuitting.Connect([this] { Each([](LocalAnalyticsProvider::Pending& p) { p.Flush(); }); });
    }

    void Watch(const std::shared_ptr<LocalAnalyticsProvider::Pending>& pending) {
        for (auto& w : watched_)
            if (w.lock() == pending) return;
        std::erase_if(watched_, [](const auto& w) { return w.expired(); });
        watched_.push_back(pending);
    }

private:
    template <class F>
    void Each(F&& f) {
        for (size_t i = 0; i < watched_.size(); ++i)
            if (auto p = watched_[i].lock()) f(*p);
    }

    std::vector<std::weak_ptr<LocalAnalyticsProvider::Pending>> watched_;
    engine::Connection paused_, quitting_;
};

}  // namespace

bool LocalAnalyticsProvider::Pending::Add(double utcSeconds, const std::string& name,
                                          const AnalyticsParameters& parameters, std::string* error) {
    if (!file_ && !Open(error)) return false;
    const Stamp stamp = StampOf(utcSeconds);
    if (stamp.whole != second_) {
        second_ = stamp.whole;
        secondText_ = engine::DateTime::FromUnixSeconds(stamp.whole).ToIso();
    }
    time_.assign(secondText_);
    AppendMilliseconds(time_, stamp.ms);
    if (lines_.empty()) oldest_ = utcSeconds;
    AppendLine(lines_, time_, name, parameters);
    lines_ += '\n';
    return true;
}

bool LocalAnalyticsProvider::Pending::Open(std::string* error) {
    auto path = DataFilePath(dataDir_, kFileName);
    if (!path) return false;
    fileio::Result<fileio::Appender> opened = fileio::Appender::Open(*path);
    if (!opened) {
        *error = opened.message();
        return false;
    }
    file_.emplace(std::move(opened).value());
    return true;
}

// The waiting lines go in one append (the last line's break is the appender's own). A write that fails is
// tried once more on a freshly opened file, in case the old one went bad; lines that cannot be written are
// dropped, as a single event always was.
void LocalAnalyticsProvider::Pending::Flush() {
    if (lines_.empty()) return;
    std::string error = "no data directory to write to";
    const std::string_view block(lines_.data(), lines_.size() - 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!file_ && !Open(&error)) continue;
        fileio::Result<void> appended = file_->Append(block);
        if (appended) {
            lines_.clear();
            return;
        }
        error = appended.message();
        file_.reset();
    }
    lines_.clear();
    Report(error);
}

LocalAnalyticsProvider::LocalAnalyticsProvider(std::string dataDir, std::string hostClassName)
    : hostClass_(std::move(hostClassName)), pending_(std::make_shared<Pending>(std::move(dataDir))) {}

LocalAnalyticsProvider::~LocalAnalyticsProvider() { Flush(); }

void LocalAnalyticsProvider::Flush() { pending_->Flush(); }

std::string LocalAnalyticsProvider::EventLine(double utcSeconds, const std::string& name,
                                              const AnalyticsParameters& parameters) {
    const Stamp stamp = StampOf(utcSeconds);
    std::string time = engine::DateTime::FromUnixSeconds(stamp.whole).ToIso();
    AppendMilliseconds(time, stamp.ms);
    std::string line;
    AppendLine(line, time, name, parameters);
    return line;
}

void LocalAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    engine::Engine* e = engine::Engine::Current();
    std::string error = "no data directory to write to";
    if (e && pending_->Add(e->clock().UtcNowSeconds(), name, parameters, &error)) {
        e->extension<FlushSchedule>().Watch(pending_);
        return;
    }
    pending_->Report(error);
}

}  // namespace sdk
