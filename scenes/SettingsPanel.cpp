/*
 * Builds the settings button on the main screen and the panel it opens, then gives the controls to
 * SettingsView. AddSlidePanel supplies the sliding panel with its title, and AddPanelBody fills it
 * from the top down with volume sliders, toggles, language choices and the save code buttons. The
 * helpers only create and place things: they store pointers in the view and attach no handlers.
 * Fixed captions carry a LocalizedText key, while the toggles' state texts and the save status
 * start empty.
 */
#include "scenes/SettingsPanel.h"

#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "scenes/ScreenParts.h"
#include "scenes/SlidePanel.h"
#include "ui/SettingsView.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/SlideUpView.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
using namespace parts;

// Canvas units.
constexpr float kPanelHeight = 1420;
// The widths below are fitted to this one: three language buttons of 300 with gaps of 20, and two
// transfer buttons of 455 with a gap of 30, each add up to 940.
constexpr float kRowWidth = 940;
// Leaves 400 of the row for the control at its right.
constexpr float kLabelWidth = 540;
constexpr Vec2 kToggleSize{260, 110};
constexpr Vec2 kChoiceSize{300, 110};
constexpr Vec2 kTransferSize{455, 120};
// The open button stands in the top left corner, under the coins counter's row, with room beside it for
// another corner button.
constexpr Vec2 kOpenButtonSize{120, 120};
// From the canvas's top left corner to the button's own: 36 right and 30 down.
constexpr Vec2 kOpenButtonPosition{36, -30};
constexpr Color kInk{0.42f, 0.2f, 0.06f, 1};

// The key doubles as the first text, so the label shows it until LocalizedText puts a translation
// there.
engine::Text* AddCaption(engine::GameObject& parent, const std::string& name, const Place& place, const char* key,
                         float fontSize, engine::TextAlign align = engine::TextAlign::MiddleLeft) {
    engine::Text* label = AddLabel(*AddChild(parent, name, place), key, fontSize, align);
    label->color = kInk;
    auto* localized = label->gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    return label;
}

// A row of the panel: its caption at the left; the control goes at its right.
engine::GameObject* AddRow(engine::GameObject& panel, const std::string& name, float y, const char* captionKey) {
    // `y` is the row's top edge, measured from the panel's top, so it is negative. AddPanelBody
    // steps it by 140, which leaves 20 between rows 120 high.
    engine::GameObject* row = AddChild(panel, name, At({0.5f, 1}, {0, y}, {kRowWidth, 120}));
    AddCaption(*row, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {kLabelWidth, 0}}, captionKey, 48);
    return row;
}

engine::Slider* AddVolumeSlider(engine::GameObject& row, const std::string& name) {
    // 940 - 540 - 40 = 360. Set 20 in from the right, the bar covers 560 to 920 of the row, clear
    // of the caption, which ends at 550.
    const float width = kRowWidth - kLabelWidth - 40;
    engine::GameObject* obj = AddChild(row, name, At({1, 0.5f}, {-20, 0}, {width, 56}));
    AddRounded(*obj, {0.55f, 0.32f, 0.14f, 0.35f}, 28, true);  // the whole bar takes the press
    engine::GameObject* area = AddChild(*obj, "Fill Area", Fill(8));
    engine::GameObject* fill = AddChild(*area, "Fill", Fill());
    AddRounded(*fill, {0.3f, 0.68f, 0.18f, 1}, 20);
    // The same inset as the fill's area, so the handle and the end of the fill travel over the
    // same length.
    engine::GameObject* handleArea = AddChild(*obj, "Handle Slide Area", Fill(8));
    // The slider stretches the handle over the area's height (40): 36 more makes it round.
    const Vec2 handleSize{76, 76};
    engine::GameObject* handle = AddChild(*handleArea, "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {76, 36}});
    // A copy of the cream look, so the rounder corners set next do not reach the panels that use
    // it.
    art::PanelStyle knob = CreamPanel();
    knob.cornerRadius = handleSize.x / 2;
    // A press on the handle has to fall through to the bar, the object that holds the slider.
    AddPanelPicture(*handle, handleSize, knob)->raycastTarget = false;
    auto* slider = obj->AddComponent<engine::Slider>();
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->handleRect = handle->GetComponent<engine::RectTransform>();
    slider->setMinValue(0);
    slider->setMaxValue(1);
    // Called after both rects and the range are set, so the fill and the handle match the slider's
    // value from the start.
    slider->UpdateVisuals();
    return slider;
}

// A button of the panel: its normal look, the look shown while chosen or on (hidden at first), a caption.
engine::Button* AddChoiceButton(engine::GameObject& parent, const std::string& name, const Place& place,
                                engine::GameObject** chosenLook, engine::Text** caption, float fontSize = 44) {
    // `place` needs a fixed size, as At gives: both looks are painted from place.size, which for a
    // stretched Place is only a difference from the parent.
    engine::GameObject* obj = AddChild(parent, name, place);
    engine::Button* button = AddPanelButton(*obj, place.size, GreyButton());
    engine::GameObject* chosen = AddChild(*obj, "ChosenLook", Fill());
    AddPanelPicture(*chosen, place.size, GreenButton());
    // The whole object is switched off, and switching it on covers the grey look with the green
    // one. The caption is made after it and so stays on top of either.
    chosen->SetActive(false);
    // `chosenLook` may be null when the caller has no use for it; `caption` must not be, as it is
    // written without a check.
    if (chosenLook) *chosenLook = chosen;
    engine::GameObject* label = AddChild(*obj, "Caption", Fill(10));
    *caption = AddLabel(*label, "", fontSize);
    (*caption)->wrap = true;
    return button;
}

// Collects the three parts the view needs to show a switch: the button to press, the green look
// for "on" and the text for the state. They are plain pointers to objects in the scene, so the
// struct can be returned by value.
SettingsView::Toggle AddToggle(engine::GameObject& row, const std::string& name) {
    SettingsView::Toggle toggle;
    engine::GameObject* on = nullptr;
    engine::Text* state = nullptr;
    toggle.button = AddChoiceButton(row, name, At({1, 0.5f}, {-20, 0}, kToggleSize), &on, &state, 48);
    toggle.on = on;
    toggle.state = state;
    return toggle;
}

// Button, chosen look and key of a language share one index: English 0, Russian 1, system 2. The
// view's two arrays are filled in that order, so a reordering has to be made in both lists here
// and in the view.
void AddLanguageChoices(engine::GameObject& panel, SettingsView& view, float y) {
    engine::GameObject* row = AddChild(panel, "LanguageChoices", At({0.5f, 1}, {0, y}, {kRowWidth, 120}));
    const char* names[] = {"LanguageEnglish", "LanguageRussian", "LanguageSystem"};
    const char* keys[] = {"SETTINGS_LANGUAGE_ENGLISH", "SETTINGS_LANGUAGE_RUSSIAN", "SETTINGS_LANGUAGE_SYSTEM"};
    // The names and keys above hold three entries each, so the view's count must not go past 3
    // unless they grow with it.
    for (int i = 0; i < SettingsView::kLanguageChoices; ++i) {
        engine::GameObject* chosen = nullptr;
        engine::Text* caption = nullptr;
        // Centres at -320, 0 and 320: buttons 300 wide then reach from -470 to 470, the full row.
        const float x = (float(i) - 1) * (kChoiceSize.x + 20);
        view.languageButtons[size_t(i)] =
            AddChoiceButton(*row, names[i], At({0.5f, 0.5f}, {x, 0}, kChoiceSize), &chosen, &caption, 40);
        view.languageChosen[size_t(i)] = chosen;
        caption->gameObject().AddComponent<LocalizedText>()->key = keys[i];
    }
}

void AddSaveTransfer(engine::GameObject& panel, SettingsView& view, float y) {
    engine::GameObject* row = AddChild(panel, "SaveTransfer", At({0.5f, 1}, {0, y}, {kRowWidth, 130}));
    // Half a button and half the gap: (455 + 30) / 2 = 242.5 either side of the middle, so the
    // inner edges are at -15 and 15.
    const float x = (kTransferSize.x + 30) / 2;
    engine::GameObject* copy = AddChild(*row, "CopySaveCode", At({0.5f, 0.5f}, {-x, 0}, kTransferSize));
    view.copySaveButton = AddPanelButton(*copy, kTransferSize, BlueButton());
    engine::Text* copyText = AddLabelChild(*copy, "Caption", "", 42, 10);
    copyText->gameObject().AddComponent<LocalizedText>()->key = "SETTINGS_COPY_SAVE";
    engine::GameObject* paste = AddChild(*row, "PasteSaveCode", At({0.5f, 0.5f}, {x, 0}, kTransferSize));
    view.pasteSaveButton = AddPanelButton(*paste, kTransferSize, BlueButton());
    engine::Text* pasteText = AddLabelChild(*paste, "Caption", "", 42, 10);
    pasteText->gameObject().AddComponent<LocalizedText>()->key = "SETTINGS_PASTE_SAVE";
}

// A gear drawn with the font's own glyph over a round back, as the sound button beside the counters has.
engine::Button* AddOpenButton(engine::GameObject& mainLayer) {
    engine::GameObject* obj = AddChild(mainLayer, "SettingsButton", At({0, 1}, kOpenButtonPosition, kOpenButtonSize));
    // The back takes the press because the gear's label lets it through. A radius of 55 on a side
    // of 120 is just short of a circle.
    AddRounded(*obj, {0.1f, 0.14f, 0.24f, 0.5f}, 55, true);
    AddLabelChild(*obj, "Icon", "\u2699", 92);
    return obj->AddComponent<engine::Button>();
}

// The heights are set by hand against kPanelHeight: the last part, the status, starts at -1250 and
// is 150 high, ending 20 above the panel's bottom at 1420. Another row means moving what follows
// it and raising that height.
void AddPanelBody(engine::GameObject& panel, SettingsView& view) {
    view.musicSlider = AddVolumeSlider(*AddRow(panel, "MusicRow", -190, "SETTINGS_MUSIC"), "MusicVolumeSlider");
    view.soundSlider = AddVolumeSlider(*AddRow(panel, "SoundRow", -330, "SETTINGS_SOUND"), "SoundVolumeSlider");
    view.reducedMotion =
        AddToggle(*AddRow(panel, "ReducedMotionRow", -470, "SETTINGS_REDUCED_MOTION"), "ReducedMotionToggle");
    view.batterySaver =
        AddToggle(*AddRow(panel, "BatterySaverRow", -610, "SETTINGS_BATTERY_SAVER"), "BatterySaverToggle");
    // A caption only: the three choices need the full width, so they go on a line of their own
    // below.
    AddRow(panel, "LanguageRow", -750, "SETTINGS_LANGUAGE");
    AddLanguageChoices(panel, view, -860);
    AddCaption(panel, "LanguageNote", At({0.5f, 1}, {0, -960}, {kRowWidth, 70}), "SETTINGS_LANGUAGE_NOTE", 36,
               engine::TextAlign::MiddleCenter);
    AddSaveTransfer(panel, view, -1100);
    engine::Text* status =
        AddLabel(*AddChild(panel, "SaveTransferStatus", At({0.5f, 1}, {0, -1250}, {kRowWidth, 150})), "", 38);
    status->color = kInk;
    // Labels are single-line by default; this one may take several lines within its 150 units.
    status->wrap = true;
    view.saveStatus = status;
}

}  // namespace

void AddSettingsPanel(engine::Engine& engine, engine::GameObject& mainLayer) {
    engine::Button* open = AddOpenButton(mainLayer);

    // The rest is added to the object this returns, so SlideUpView and SettingsView sit on the
    // same one, and the view gets the slide to open and close.
    SlideUpView& slide = AddSlidePanel(engine, {"Settings", kPanelHeight, "SETTINGS_TITLE"});
    engine::GameObject* panel = &slide.gameObject();

    auto* view = panel->AddComponent<SettingsView>();
    view->openButton = open;
    view->panel = &slide;
    AddPanelBody(*panel, *view);
}

}  // namespace scenes
