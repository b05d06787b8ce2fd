#include "platform/sdk/LocalAnalyticsProvider.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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

LocalAnalyticsProvider::~LocalAnalyticsProvider() { close(); }

void LocalAnalyticsProvider::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// Each line is flushed as it is written, so the file is whole whenever the game stops. A write that fails
// is tried once more on a freshly opened file, in case the old handle went bad.
bool LocalAnalyticsProvider::append(const std::string& line, std::string* error) {
    auto path = DataFilePath(dataDir_, kFileName);
    if (!path) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!file_) file_ = std::fopen(path->c_str(), "ab");
        if (file_ && std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fputc('\n', file_) != EOF &&
            std::fflush(file_) == 0)
            return true;
        *error = "cannot append to " + *path + ": " + std::strerror(errno);
        close();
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
