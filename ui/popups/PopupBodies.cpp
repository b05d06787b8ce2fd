/*
 * Puts translated text on the labels of three popup bodies, once, as each body starts.
 */
#include "ui/popups/PopupBodies.h"

#include <string>

#include "localization/Lang.h"
#include "platform/engine/ui/Text.h"

namespace {

void Fill(const engine::Ref<engine::Text>& label, const std::string& key) {
    // A label that is not set is skipped. With no Lang instance the key itself is shown, so the
    // label still says something.
    if (label) label->text = Lang::Instance ? Lang::Instance->GetTranslation(key) : key;
}

}  // namespace

void Popup_BodyCCUnlocked::Start() {
    Fill(_messageUnlocked, "messageCoinsCollectorUnlocked");
    Fill(_textUnlocked, "textCoinsCollectorUnlocked");
}

void Popup_BodyDiamondsDaily::Start() { Fill(_text, "messageDailyReward"); }

void Popup_BodyChristmas::Start() {
    Fill(_textCongrat, "popupChristCongrat");
    Fill(_textBonus1, "popupChristBonus1");
    Fill(_textBonus2, "popupChristBonus2");
    Fill(_textDescrPart1, "popupChristDescrPart1");
    Fill(_textDescrPart2, "popupChristDescrPart2");
}
