#include "platform/sdk/LocalAnalyticsProvider.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/sdk/DataFiles.h"

namespace sdk {
namespace {

std::string IsoUtc(double utcSeconds) {
    double whole = std::floor(utcSeconds);
    int ms = int(std::lround((utcSeconds - whole) * 1000));
    if (ms == 1000) {
        whole += 1;
        ms = 0;
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, ".%03dZ", ms);
    return engine::DateTime::FromUnixSeconds(int64_t(whole)).ToIso() + buf;
}

}  // namespace

std::string LocalAnalyticsProvider::EventLine(double utcSeconds, const std::string& name,
                                              const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    nlohmann::ordered_json line;
    line["time"] = IsoUtc(utcSeconds);
    line["event"] = name;
    line["params"] = std::move(params);
    // Texts from the game may hold broken UTF-8; they are kept readable rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A write that fails is tried once more on a freshly opened file, in case the old one went bad; a line
// cut short by a failed write is ended before the next one starts.
bool LocalAnalyticsProvider::append(const std::string& line, std::string* error) {
    auto path = DataFilePath(dataDir_, kFileName);
    if (!path) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!file_) {
            fileio::Result<fileio::Appender> opened = fileio::Appender::Open(*path);
            if (!opened) {
                *error = opened.message();
                continue;
            }
            file_.emplace(std::move(opened).value());
        }
        fileio::Result<void> appended = file_->Append(line);
        if (appended) return true;
        *error = appended.message();
        file_.reset();
    }
    return false;
}

void LocalAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    engine::Engine* e = engine::Engine::Current();
    std::string error = "no data directory to write to";
    if (e && append(EventLine(e->clock().UtcNowSeconds(), name, parameters), &error)) return;
    // Events are fire and forget; one line tells the user why they are not being kept.
    if (!reportedFailure_) engine::Debug::LogError("Analytics events are not kept: " + error);
    reportedFailure_ = true;
}

}  // namespace sdk
