// The bar under the egg: what its slider and its number show for each way of setting them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "gameplay/LevelBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace {

// Each case gets its own engine, slider and bar, so nothing one setter leaves behind reaches the
// next case.
struct Bar {
    engine::Engine engine;
    LevelBar* bar;
    Bar(float value, float maximum) {
        engine::GameObject* root = engine.CreateObject("Bar");
        auto* slider = root->AddComponent<engine::Slider>();
        // The maximum goes in before the value, so a start such as 195 of 200 is set against its
        // own maximum and not against whatever range the new slider began with.
        slider->setMaxValue(maximum);
        slider->setValue(value);
        bar = root->AddComponent<LevelBar>();
        bar->slider = slider;
        bar->currentPointsText = engine.CreateObject("Value", &root->transform())->AddComponent<engine::Text>();
        bar->levelText = engine.CreateObject("Level", &root->transform())->AddComponent<engine::Text>();
        // A marker no setter would write: a test that still finds it knows the text was left
        // alone, which an empty string could not show.
        bar->currentPointsText->text = "untouched";
    }
};

}  // namespace

TEST(LevelBar, EachSetterMovesTheSliderAndWritesTheNumbersAsGiven) {
    struct Case {
        const char* what;
        float value, maximum;
        std::function<void(LevelBar&)> set;
        float valueAfter, maximumAfter;
        const char* text;
    };
    // The Dash setters write value and maximum, the plain ones at most the value. The slider stops
    // at its maximum while the text keeps the number given: 650 of 600 leaves the slider at 600
    // and reads 650/600. Short form cuts instead of rounding, so 2.147 billion reads 2.14B.
    const Case cases[] = {
        {"three taps on 1000", 1000, 1000, [](LevelBar& b) { b.SetCurrentPoints(997); }, 997, 1000, "997"},
        {"over the maximum: full bar, true number", 10, 200, [](LevelBar& b) { b.SetCurrentPoints(250); }, 200, 200,
         "250"},
        {"the maximum alone leaves the text", 10, 200, [](LevelBar& b) { b.SetMaxPoints(800); }, 10, 800, "untouched"},
        {"fed to the top", 195, 200, [](LevelBar& b) { b.SetCurrentPointsDash(200); }, 200, 200, "200/200"},
        {"a lower maximum lowers the value", 80, 100, [](LevelBar& b) { b.SetMaxPointsDash(50); }, 50, 50, "50/50"},
        {"both at once", 0, 1, [](LevelBar& b) { b.SetCurrentAndMaxPointsDash(195, 600); }, 195, 600, "195/600"},
        {"both, over the maximum", 0, 1, [](LevelBar& b) { b.SetCurrentAndMaxPointsDash(650, 600); }, 600, 600,
         "650/600"},
        {"large numbers in short form", 0, 1, [](LevelBar& b) { b.SetCurrentAndMaxPointsDash(2147483647, 2147483647); },
         2147483647.0f, 2147483647.0f, "2.14B/2.14B"},
        {"below ten thousand, grouped", 0, 1, [](LevelBar& b) { b.SetCurrentAndMaxPointsDash(9999, 12500); }, 9999,
         12500, "9,999/12.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bar b(c.value, c.maximum);
        c.set(*b.bar);
        // Exact comparison works even for 2147483647: a float cannot hold it, but both sides round
        // to the same neighbour.
        EXPECT_EQ(b.bar->slider->value(), c.valueAfter);
        EXPECT_EQ(b.bar->slider->maxValue(), c.maximumAfter);
        EXPECT_EQ(b.bar->currentPointsText->text, c.text);
    }
    // The level has a text of its own, and writing it must leave the points alone.
    Bar level(0, 1);
    level.bar->SetLevelText("12");
    EXPECT_EQ(level.bar->levelText->text, "12");
    EXPECT_EQ(level.bar->currentPointsText->text, "untouched");
}

TEST(LevelBar, SliderNumbersReadWholeInShortFormWithoutADecimalPart) {
    // From a million up, three digits remain: 123456789 gives 123M and 1e10 gives 10.0B. The
    // fractions 0.5 and 2.25 are exact in binary, so no rounding noise can reach the text.
    const std::pair<float, const char*> cases[] = {{997, "997"},     {0, "0"},
                                                   {-3, "-3"},       {0.5f, "0.5"},
                                                   {2.25f, "2.25"},  {123456789, "123M"},
                                                   {1e10f, "10.0B"}, {std::nanf(""), "NaN"}};
    for (auto [value, text] : cases) EXPECT_EQ(LevelBar::FloatText(value), text) << value;
}
