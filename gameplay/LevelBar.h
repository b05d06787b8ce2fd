#pragma once
// A bar with a number: a slider, the text on it and a level text beside it. Base of the health, feed and
// coins bars. The slider keeps its value inside its range; the texts show the numbers as given, except where
// they read the slider's own value or maximum back.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class LevelBar : public engine::Component {
public:
    // Scene set-up.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> currentPointsText;
    engine::Ref<engine::Text> levelText;

    void SetLevelText(const std::string& text);
    void SetCurrentPoints(int levelPoints);
    void SetMaxPoints(int maxLevelPoints);
    // The text then reads "points/maximum".
    void SetCurrentPointsDash(int levelPoints);
    void SetMaxPointsDash(int maxLevelPoints);
    void SetCurrentAndMaxPointsDash(int levelPoints, int maxLevelPoints);

    // A slider number as the bar writes it: whole numbers without a decimal part.
    static std::string FloatText(float value);

private:
    void SetPointsText(const std::string& text);
};
