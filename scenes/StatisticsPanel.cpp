#include "scenes/StatisticsPanel.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/ScreenParts.h"
#include "scenes/SlidePanel.h"
#include "ui/StatisticsView.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/SlideUpView.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
using namespace parts;

// Canvas units. The button stands in the top left corner beside the settings button (36 from the edge, 120
// wide), as large and as high, above the coin counter, whose top is 150 below the screen's.
constexpr Vec2 kButtonSize{120, 120};
constexpr Vec2 kButtonPosition{36 + 120 + 24, -30};
constexpr float kPanelHeight = 1160;
constexpr Vec2 kRowSize{940, 130};
constexpr float kFirstRowY = -200, kRowStep = 148;
// The figure takes the right part of a row: wide enough for the longest count, "9,22 квинтлн ч", and the
// caption the rest, enough for "Заработано монет".
constexpr float kFigureWidth = 420;
constexpr float kCaptionFont = 40, kFigureFont = 46;
const Color kInk{0.42f, 0.2f, 0.06f, 1};

// A small bar chart drawn with rounded bars, so no icon has to be painted for it.
engine::Button* AddOpenButton(engine::GameObject& mainLayer) {
    engine::GameObject* obj = AddChild(mainLayer, "StatisticsButton", At({0, 1}, kButtonPosition, kButtonSize));
    obj->GetComponent<engine::RectTransform>()->setPivot({0, 1});
    AddRounded(*obj, {0.1f, 0.14f, 0.24f, 0.5f}, 55, true);
    const float heights[] = {38, 68, 52};
    const Color colors[] = {{1, 0.8f, 0.26f, 1}, {0.45f, 0.85f, 0.35f, 1}, {0.45f, 0.72f, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bar = AddChild(*obj, "Bar" + std::to_string(i + 1),
                                           At({0.5f, 0}, {-26.0f + 26.0f * float(i), 28}, {20, heights[i]}));
        bar->GetComponent<engine::RectTransform>()->setPivot({0.5f, 0});
        AddRounded(*bar, colors[i], 6);
    }
    return obj->AddComponent<engine::Button>();
}

// One figure: its name on the left, the count on the right.
engine::Text* AddRow(engine::GameObject& panel, const char* name, const char* key, int index) {
    engine::GameObject* row = AddChild(panel, name, At({0.5f, 1}, {0, kFirstRowY - kRowStep * float(index)}, kRowSize));
    AddRounded(*row, {0.55f, 0.32f, 0.14f, 0.16f}, 30);
    engine::GameObject* caption =
        AddChild(*row, "Caption", {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-84 - kFigureWidth, 0}});
    AddLabel(*caption, key, kCaptionFont, engine::TextAlign::MiddleLeft)->color = kInk;
    caption->AddComponent<LocalizedText>()->key = key;
    engine::GameObject* figure = AddChild(*row, "Figure", {{1, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {kFigureWidth, 0}});
    engine::Text* text = AddLabel(*figure, "0", kFigureFont, engine::TextAlign::MiddleRight);
    text->color = kInk;
    return text;
}

}  // namespace

void AddStatisticsPanel(engine::Engine& engine, engine::GameObject& mainLayer) {
    engine::Button* open = AddOpenButton(mainLayer);

    SlideUpView& slide = AddSlidePanel(engine, {"Statistics", kPanelHeight, "STATS_TITLE"});
    slide._bodyContainer = &slide.gameObject();
    engine::GameObject* panel = &slide.gameObject();

    auto* view = panel->AddComponent<StatisticsView>();
    view->view = &slide;
    view->openButton = open;
    view->tapsText = AddRow(*panel, "Taps", "STATS_TAPS", 0);
    view->coinsText = AddRow(*panel, "CoinsEarned", "STATS_COINS_EARNED", 1);
    view->eggsText = AddRow(*panel, "EggsCracked", "STATS_EGGS_CRACKED", 2);
    view->fedText = AddRow(*panel, "TotalFed", "STATS_TOTAL_FED", 3);
    view->diamondsText = AddRow(*panel, "DiamondsEarned", "STATS_DIAMONDS_EARNED", 4);
    view->timeText = AddRow(*panel, "TimePlayed", "STATS_TIME_PLAYED", 5);
}

}  // namespace scenes
