#pragma once
// Analytics kept on the desktop: every event becomes one JSON line in "analytics.jsonl" in the data
// directory, {"time": "<UTC, ISO 8601>", "event": "<name>", "params": {...}}, stamped by the engine's clock.
#include <optional>
#include <string>

#include "platform/file/Append.h"
#include "platform/sdk/Analytics.h"

namespace sdk {

class LocalAnalyticsProvider : public IAnalyticsProvider {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kEventScreenView = "screen_view";
    static constexpr const char* kParameterScreenName = "screen_name";
    static constexpr const char* kParameterScreenClass = "screen_class";
    // The desktop and Android builds both run inside SDL's host.
    static constexpr const char* kDefaultHostClass = "SDLActivity";

    explicit LocalAnalyticsProvider(std::string dataDir, std::string hostClassName = kDefaultHostClass)
        : dataDir_(std::move(dataDir)), hostClass_(std::move(hostClassName)) {}
    LocalAnalyticsProvider(const LocalAnalyticsProvider&) = delete;
    LocalAnalyticsProvider& operator=(const LocalAnalyticsProvider&) = delete;

    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    std::string EventScreenView() const override { return kEventScreenView; }
    std::string ParameterScreenName() const override { return kParameterScreenName; }
    std::string ParameterScreenClass() const override { return kParameterScreenClass; }
    std::string HostClassName() const override { return hostClass_; }

    // The line an event is written as, at the given UTC time (Unix seconds).
    static std::string EventLine(double utcSeconds, const std::string& name, const AnalyticsParameters& parameters);

private:
    bool append(const std::string& line, std::string* error);

    std::string dataDir_;
    std::string hostClass_;
    bool reportedFailure_ = false;
    // Kept open between events: opening and closing the file for every tap was most of a frame's cost.
    std::optional<fileio::Appender> file_;
};

}  // namespace sdk
