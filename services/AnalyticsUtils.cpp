/*
 * Passes events on to the analytics provider that sdk::Services supplies and keeps no state of its
 * own. Events with a parameter and screen views are written to the log before they are sent.
 */
#include "services/AnalyticsUtils.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

void AnalyticsUtils::LogEvent(const std::string& eventName) { sdk::Services::Analytics().LogEvent(eventName); }

void AnalyticsUtils::LogEvent(const std::string& eventName, const std::string& parameterName,
                              const std::string& value) {
    engine::Debug::Log("Log event " + eventName + ": " + parameterName + " = " + value);
    sdk::Services::Analytics().LogEvent(eventName, {{parameterName, value}});
}

void AnalyticsUtils::LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value) {
    // The string made here selects the text overload, so this does not call itself; 42 goes out as
    // "42".
    LogEvent(eventName, parameterName, std::to_string(value));
}

// Measures no time: it sends a screen view. The event's and the parameters' names are asked of the
// provider, so none of them is spelled out here.
void AnalyticsUtils::LogTime(const std::string& name) {
    sdk::IAnalyticsProvider& analytics = sdk::Services::Analytics();
    const std::string event = analytics.EventScreenView();
    const std::string screenName = analytics.ParameterScreenName();
    const std::string screenClass = analytics.ParameterScreenClass();
    const std::string host = analytics.HostClassName();
    engine::Debug::Log("Log time " + event + ": " + screenName + " = " + name + ", " + screenClass + host);
    analytics.LogEvent(event, {{screenName, name}, {screenClass, host}});
}

void AnalyticsUtils::LogSceneSession() { LogTime(SceneEnumName(CurrentScene::Get())); }

std::string SceneEnumName(SCENE_NAME scene) {
    std::string name = SceneNameOf(scene);
    return name.empty() ? std::to_string(int(scene)) : name;
}
