#pragma once
// Every analytics event the game sends goes through here, by its literal name. Fire and forget.
#include <cstdint>
#include <string>

#include "core/SceneName.h"

class AnalyticsUtils {
public:
    // An event with no parameters; nothing is written to the log.
    static void LogEvent(const std::string& eventName);
    // An event with one text parameter; logs "Log event <event>: <parameter> = <value>" before sending.
    static void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
    // Numbers are sent as their decimal text.
    static void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value);
    // The SDK's screen-view event for the named screen, with the host's class as the screen class.
    static void LogTime(const std::string& name);
    // The screen view of the scene the game last went to.
    static void LogSceneSession();
};

// An enumeration value as the events spell it: the scene's name, or its number when it has none.
std::string SceneEnumName(SCENE_NAME scene);
