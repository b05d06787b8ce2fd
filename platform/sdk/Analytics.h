#pragma once
// The analytics SDK kind: named events, optionally with string parameters, and a predefined screen-view
// event. Fire and forget: nothing comes back.
#include <string>
#include <utility>
#include <vector>

namespace sdk {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    // The SDK's own names for its predefined screen-view event and its two parameters.
    virtual std::string EventScreenView() const = 0;
    virtual std::string ParameterScreenName() const = 0;
    virtual std::string ParameterScreenClass() const = 0;
    // The class of the host that runs the game, sent as the screen class.
    virtual std::string HostClassName() const = 0;
};

}  // namespace sdk
