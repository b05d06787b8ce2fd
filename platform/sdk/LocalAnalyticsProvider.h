#pragma once
// Analytics kept on the desktop: every event becomes one JSON line in "analytics.jsonl" in the data
// directory, {"time": "<UTC, ISO 8601>", "event": "<name>", "params": {...}}, stamped by the engine's clock.
//
// Lines are gathered in memory and written a second (on the engine's clock) after the oldest of them, at
// once when the application pauses or quits, and when the provider goes: a tap is not a write to the disk,
// and a crash loses at most the last second's events.
#include <memory>
#include <string>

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
    // How long an event may wait in memory before it is written.
    static constexpr double kFlushSeconds = 1.0;

    explicit LocalAnalyticsProvider(std::string dataDir, std::string hostClassName = kDefaultHostClass);
    ~LocalAnalyticsProvider() override;
    LocalAnalyticsProvider(const LocalAnalyticsProvider&) = delete;
    LocalAnalyticsProvider& operator=(const LocalAnalyticsProvider&) = delete;

    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    std::string EventScreenView() const override { return kEventScreenView; }
    std::string ParameterScreenName() const override { return kParameterScreenName; }
    std::string ParameterScreenClass() const override { return kParameterScreenClass; }
    std::string HostClassName() const override { return hostClass_; }

    // Writes what is waiting now.
    void Flush();

    // The line an event is written as, at the given UTC time (Unix seconds).
    static std::string EventLine(double utcSeconds, const std::string& name, const AnalyticsParameters& parameters);

    // The events waiting to be written, as one piece of the file; shared with the engines' flush schedules.
    class Pending;

private:
    std::string hostClass_;
    std::shared_ptr<Pending> pending_;
};

}  // namespace sdk
