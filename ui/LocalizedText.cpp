/*
 * Translates the key once at start; later changes to it are not shown.
 */
#include "ui/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "shop/ShopUtils.h"

void LocalizedText::Start() {
    if (auto* label = GetComponent<engine::Text>()) label->text = shop::Translate(key);
}
