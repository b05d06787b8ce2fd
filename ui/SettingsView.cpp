/*
 * Shows the stored settings in the panel and writes each change back as it is made. A volume or
 * toggle handler copies the current Settings, alters one field and hands the whole struct to
 * GameSettings::Set, while the language goes through the DataHelper. Refresh runs the other way,
 * from the stored values to the controls, so the view keeps no copy that could fall out of step.
 * The one thing carried over a scene load is a file-level flag, which the Start of the next panel
 * consumes.
 */
#include "ui/SettingsView.h"

#include "audio/AudioManager.h"
#include "context/Context.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "persistence/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/SaveTransfer.h"
#include "ui/widgets/SlideUpView.h"

namespace {
// Set by a paste that put another save in place: the game started again, and the panel of the new scene
// opens to say so.
bool g_importedBeforeReload = false;
}  // namespace

// The flag belongs to no component, so destroying the panel does not clear it; this registers the
// function that does.
static const engine::StaticReset kReset{"SettingsView", &SettingsView::ResetStatics};

void SettingsView::ResetStatics() { g_importedBeforeReload = false; }

void SettingsView::Start() {
    Wire(openButton.get(), &SettingsView::Open);
    Wire(reducedMotion.button.get(), &SettingsView::FlipReducedMotion);
    Wire(batterySaver.button.get(), &SettingsView::FlipBatterySaver);
    Wire(copySaveButton.get(), &SettingsView::CopySave);
    Wire(pasteSaveButton.get(), &SettingsView::PasteSave);
    // The slider and language listeners hold a Ref and test it when they run, so a change that
    // arrives after the panel is gone does nothing.
    engine::Ref<SettingsView> self = this;
    if (musicSlider)
        musicSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->OnMusicChanged(v);
        });
    if (soundSlider)
        soundSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->OnSoundChanged(v);
        });
    for (int i = 0; i < kLanguageChoices; ++i)
        if (languageButtons[size_t(i)])
            languageButtons[size_t(i)]->onClick.AddListener([self, i] {
                // i is captured by value, so each button keeps its own choice: the second has i =
                // 1, which is Russian and stores 30.
                if (self) self->ChooseLanguage(LanguageChoice(i));
            });
    Refresh();
    if (g_importedBeforeReload) {
        // Lowered before the panel opens, so the message is shown once and a later scene load
        // starts with the panel closed.
        g_importedBeforeReload = false;
        Open();
        // Has to come after Open, which empties the status line.
        ShowStatus(save_transfer::MessageKey(save_transfer::Outcome::Imported));
    }
}

void SettingsView::Wire(engine::Button* button, void (SettingsView::*handler)()) {
    if (!button) return;
    engine::Ref<SettingsView> self = this;
    button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void SettingsView::Open() {
    Refresh();
    // A message from an earlier copy or paste would otherwise still stand when the panel is opened
    // again.
    if (saveStatus) saveStatus->text.clear();
    if (panel) panel->SlideUp();
    Click();
}

void SettingsView::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
}

void SettingsView::Refresh() {
    const Settings& s = GameSettings::Current();
    // Set without notifying: a notification would run OnMusicChanged and write the settings back
    // when they are only being shown.
    if (musicSlider) musicSlider->SetValueWithoutNotify(s.musicVolume);
    if (soundSlider) soundSlider->SetValueWithoutNotify(s.soundVolume);
    auto show = [](Toggle& toggle, bool on) {
        if (toggle.on) toggle.on->SetActive(on);
        if (toggle.state && Lang::Instance)
            toggle.state->text = Lang::Instance->GetTranslationUpper(on ? "SETTINGS_ON" : "SETTINGS_OFF");
    };
    show(reducedMotion, s.reducedMotion);
    show(batterySaver, s.batterySaver);
    const LanguageChoice chosen = StoredLanguage();
    // Each marker is switched on or off, so the former choice loses its own. With 30 stored,
    // marker 1 is shown and markers 0 and 2 are hidden.
    for (int i = 0; i < kLanguageChoices; ++i)
        if (languageChosen[size_t(i)]) languageChosen[size_t(i)]->SetActive(i == chosen);
}

void SettingsView::ShowStatus(const char* key) {
    if (saveStatus && Lang::Instance) saveStatus->text = Lang::Instance->GetTranslation(key);
}

void SettingsView::OnMusicChanged(float value) {
    // Set takes the whole struct, so the copy is what carries the other settings through
    // unchanged.
    Settings s = GameSettings::Current();
    s.musicVolume = value;
    GameSettings::Set(s);
}

void SettingsView::OnSoundChanged(float value) {
    Settings s = GameSettings::Current();
    s.soundVolume = value;
    GameSettings::Set(s);
}

void SettingsView::FlipReducedMotion() {
    Settings s = GameSettings::Current();
    s.reducedMotion = !s.reducedMotion;
    GameSettings::Set(s);
    Refresh();
    Click();
}

void SettingsView::FlipBatterySaver() {
    Settings s = GameSettings::Current();
    s.batterySaver = !s.batterySaver;
    GameSettings::Set(s);
    Refresh();
    Click();
}

SettingsView::LanguageChoice SettingsView::StoredLanguage() const {
    DataHelper* store = Context::dataHelper();
    // With no store the value is 0, which matches the third entry and gives System; a number
    // outside the table, such as 20, reaches the same answer by the return below.
    const int64_t stored = store ? store->GetLong(Lang::STR_LANGUAGE, 0) : 0;
    for (int i = 0; i < kLanguageChoices; ++i)
        if (stored == kLanguageValues[size_t(i)]) return LanguageChoice(i);
    return System;
}

// Saved at once: the choice is for the next start, which may come from a closed window or a lost battery.
// The device's language is stored as 0, which the translation table reads as no choice.
void SettingsView::ChooseLanguage(LanguageChoice choice) {
    DataHelper* store = Context::dataHelper();
    // Returning before Refresh leaves the marker on the former choice when nothing could be
    // stored.
    if (!store) return;
    store->SetLong(Lang::STR_LANGUAGE, kLanguageValues[size_t(choice)]);
    store->Save();
    Refresh();
    Click();
}

void SettingsView::CopySave() {
    Click();
    DataHelper* store = Context::dataHelper();
    if (!store) return;
    ShowStatus(save_transfer::MessageKey(save_transfer::CopySaveCode(engine(), *store)));
}

void SettingsView::PasteSave() {
    Click();
    DataHelper* store = Context::dataHelper();
    if (!store) return;
    const save_transfer::Outcome outcome = save_transfer::PasteSaveCode(engine(), *store);
    // Only a paste that replaced the save raises the flag. After a refusal such as BadCode no
    // reload follows, and the message in this panel is the whole answer.
    if (outcome == save_transfer::Outcome::Imported) g_importedBeforeReload = true;
    ShowStatus(save_transfer::MessageKey(outcome));
}
