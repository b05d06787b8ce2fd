#pragma once
// An analytics SDK for tests: keeps every event in order. Its predefined names differ from the local
// provider's, so a test sees that the game asks the SDK for them.
#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace sdk::testing {

struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const RecordedEvent&) const = default;
};

class FakeAnalyticsProvider : public IAnalyticsProvider {
public:
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }
    std::string EventScreenView() const override { return "fake_screen_view"; }
    std::string ParameterScreenName() const override { return "fake_screen_name"; }
    std::string ParameterScreenClass() const override { return "fake_screen_class"; }
    std::string HostClassName() const override { return "FakeHostActivity"; }

    std::vector<RecordedEvent> events;
};

}  // namespace sdk::testing
