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

void LocalAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    engine::Engine* e = engine::Engine::Current();
    auto path = DataFilePath(dataDir_, kFileName);
    std::string error = "no data directory to write to";
    if (e && path && AppendLine(*path, EventLine(e->clock().UtcNowSeconds(), name, parameters), &error)) return;
    // Events are fire and forget; one line tells the user why they are not being kept.
    if (!reportedFailure_) engine::Debug::LogError("Analytics events are not kept: " + error);
    reportedFailure_ = true;
}

}  // namespace sdk
