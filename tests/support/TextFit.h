#pragma once
// The texts of a frame that run out of their boxes, measured with the game's own font as the window and the
// screenshots draw it. For the tests that check captions fit, in every language; they link the SDL back end.
#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/FrameBuilder.h"

namespace textfit {

// Each overflowing text with its measured size and its box's, as "text (WxH in WxH)".
inline std::vector<std::string> Overflowing(engine::Engine& engine, engine::FontCache& fonts) {
    const engine::Application& app = engine.application();
    engine::DrawList list = engine::BuildDrawList(engine, app.screenWidth, app.screenHeight);
    std::vector<std::string> out;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.kind != engine::DrawCommand::Kind::Text || c.text.text.empty()) continue;
        const engine::DrawText& t = c.text;
        engine::TextBox box{
            int(t.rectSize.x), int(t.rectSize.y), int(std::lround(t.fontSize)), t.bold, t.wrap, t.align};
        engine::TextBlock block = engine::LayoutText(t.text, box, fonts);
        if (block.width > box.width + 1 || block.height > box.height + 1)
            out.push_back(t.text + " (" + std::to_string(block.width) + "x" + std::to_string(block.height) + " in " +
                          std::to_string(box.width) + "x" + std::to_string(box.height) + ")");
    }
    return out;
}

}  // namespace textfit
