/*
 * Looks its key up once, at Start; without a label or a Lang instance nothing is changed.
 */
#include "ui/widgets/LocalizedText.h"

#include "localization/Lang.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

void LocalizedText::Start() {
    if (!label) label = GetComponent<engine::Text>();
    if (!label || !Lang::Instance) return;
    label->text = upperCase ? Lang::Instance->GetTranslationUpper(key) : Lang::Instance->GetTranslation(key);
}
