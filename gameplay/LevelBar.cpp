/*
 * Writes points, maximum and level to a slider and two labels, any of which may be unassigned. The
 * setters with "Dash" write both numbers; those given only one of them read the other back from
 * the slider, and so do nothing without it.
 */
#include "gameplay/LevelBar.h"

#include <charconv>
#include <cmath>

#include "localization/Lang.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

std::string LevelBar::FloatText(float value) {
    // NaN and the infinities are dealt with first because the whole-number branch casts to
    // int64_t, which is undefined for them. Its bound of 9e18 stays under the int64_t limit of
    // about 9.22e18.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The bars hold whole numbers; those are shown as every other count is.
    if (value == std::trunc(value) && std::fabs(value) < 9e18f) return Lang::Count(int64_t(value));
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // which fits easily in 32 characters.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void LevelBar::SetPointsText(const std::string& text) {
    if (currentPointsText) currentPointsText->text = text;
}

void LevelBar::SetLevelText(const std::string& text) {
    if (levelText) levelText->text = text;
}

void LevelBar::SetCurrentPoints(int levelPoints) {
    if (slider) slider->setValue(float(levelPoints));
    SetPointsText(Lang::Count(levelPoints));
}

void LevelBar::SetMaxPoints(int maxLevelPoints) {
    if (slider) slider->setMaxValue(float(maxLevelPoints));
}

void LevelBar::SetCurrentPointsDash(int levelPoints) {
    if (!slider) return;
    slider->setValue(float(levelPoints));
    SetPointsText(Lang::Count(levelPoints) + "/" + FloatText(slider->maxValue()));
}

void LevelBar::SetMaxPointsDash(int maxLevelPoints) {
    if (!slider) return;
    slider->setMaxValue(float(maxLevelPoints));
    // The value is read after the maximum is set: 80 points under a new maximum of 50 show as
    // 50/50.
    SetPointsText(FloatText(slider->value()) + "/" + Lang::Count(maxLevelPoints));
}

void LevelBar::SetCurrentAndMaxPointsDash(int levelPoints, int maxLevelPoints) {
    if (slider) {
        // The maximum goes first: moving from 40/50 to 80/100 the other way round would cut the 80
        // down to 50.
        slider->setMaxValue(float(maxLevelPoints));
        slider->setValue(float(levelPoints));
    }
    SetPointsText(Lang::Count(levelPoints) + "/" + Lang::Count(maxLevelPoints));
}
