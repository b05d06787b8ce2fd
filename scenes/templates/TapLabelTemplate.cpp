#include "scenes/templates/TapLabelTemplate.h"

#include <memory>

#include "gameplay/PlusTextFly.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace scenes::templates {

engine::TemplatePtr MakeTapLabelTemplate() {
    auto t = std::make_shared<engine::Template>();
    t->name = "PlusText";
    t->build = [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).setSizeDelta({360, 120});
        auto* text = root.AddComponent<engine::Text>();
        text->text = "- 1";
        text->fontSize = 76;
        text->bold = true;
        text->alignment = engine::TextAlign::MiddleCenter;
        text->wrap = false;
        // A warm, deep orange stands out from the pale sky, the white clouds and the gold of the egg alike.
        text->color = {1.0f, 0.42f, 0.08f, 1};
        // Presses go through a label to whatever lies under it.
        text->raycastTarget = false;
        root.AddComponent<PlusTextFly>();
    };
    return t;
}

}  // namespace scenes::templates
