#pragma once
// The settings panel: the music and sound volumes, the language (English, Russian or the device's; applied
// at the next start), reduced motion, the battery saver, and the save moved as a text code through the
// clipboard. Every setting goes to GameSettings (settings.json) as it changes, but the language, which is
// stored under "LANGUAGE" in the save, where the translation table reads it when the game starts.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class SlideUpView;

class SettingsView : public engine::Component {
public:
    // The choices in the order of their buttons; the stored value of each is its engine language number,
    // 0 for the device's language.
    enum LanguageChoice { English, Russian, System, kLanguageChoices };
    static constexpr std::array<int, kLanguageChoices> kLanguageValues{10, 30, 0};

    struct Toggle {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> state;     // "ON" or "OFF"
        engine::Ref<engine::GameObject> on;  // the look shown while it is on
    };

    // Scene set-up.
    engine::Ref<engine::Button> openButton;
    engine::Ref<SlideUpView> panel;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    Toggle reducedMotion;
    Toggle batterySaver;
    std::array<engine::Ref<engine::Button>, kLanguageChoices> languageButtons;
    std::array<engine::Ref<engine::GameObject>, kLanguageChoices> languageChosen;  // shown on the chosen one
    engine::Ref<engine::Button> copySaveButton;
    engine::Ref<engine::Button> pasteSaveButton;
    engine::Ref<engine::Text> saveStatus;

    void Start() override;

    void Open();
    void ChooseLanguage(LanguageChoice choice);
    // The choice the save holds now (a value other than Russian's or English's counts as the device's).
    LanguageChoice StoredLanguage() const;

    // A successful paste starts the game again; the new scene's panel opens with this line.
    static void ResetStatics();

private:
    void Wire(engine::Button* button, void (SettingsView::*handler)());
    void Refresh();
    void ShowStatus(const char* key);
    void OnMusicChanged(float value);
    void OnSoundChanged(float value);
    void FlipReducedMotion();
    void FlipBatterySaver();
    void CopySave();
    void PasteSave();
    void Click();
};
