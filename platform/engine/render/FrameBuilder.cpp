/*
 * Drives one frame: the mesh, particle and interface passes run in drawing order between begin and
 * end, the only time out_ is set. They append through triangles() and text(), which take slots
 * counted by used_ from the list's earlier storage. Without a main camera only the interface pass
 * runs.
 */
#include "platform/engine/render/FrameBuilder.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

void FrameBuilder::Build(Engine& engine, int w, int h, DrawList& out) {
    begin(out);
    out.width = w;
    out.height = h;
    // A reused list still holds the last frame's colour, which would stay if there is no camera
    // now.
    out.clearColor = DrawList{}.clearColor;
    if (Camera* cam = Camera::main(engine)) {
        out.clearColor = cam->backgroundColor;
        CameraView view = cam->view(w, h);
        meshPass(engine, view);
        particlePass(engine, view);
    }
    uiPass(engine);
    end();
}

void FrameBuilder::begin(DrawList& out) {
    out_ = &out;
    used_ = 0;
    lastMergeable_ = false;
}

void FrameBuilder::end() {
    // Cuts off slots left from a longer frame: 10 commands before and 7 now leaves 7.
    out_->commands.resize(used_);
    out_ = nullptr;
}

// Reuses the command slots of the previous frame, keeping their vectors' storage.
DrawTriangles& FrameBuilder::triangles(const TexturePtr& texture, bool canMerge) {
    auto& cmds = out_->commands;
    // Both the last batch and this one must allow merging; a text in between ends the run, so
    // later quads aren't drawn beneath it.
    if (canMerge && lastMergeable_ && used_ > 0) {
        DrawCommand& last = cmds[used_ - 1];
        if (last.kind == DrawCommand::Kind::Triangles && last.triangles.texture == texture) return last.triangles;
    }
    DrawCommand& c = nextCommand(DrawCommand::Kind::Triangles);
    c.triangles.texture = texture;
    lastMergeable_ = canMerge;
    return c.triangles;
}

DrawText& FrameBuilder::text() {
    DrawCommand& c = nextCommand(DrawCommand::Kind::Text);
    lastMergeable_ = false;
    // The slot may still hold an earlier label's fields, so the caller has to set each of them.
    return c.text;
}

// The next command slot, emptied of last frame's triangles but keeping their storage.
DrawCommand& FrameBuilder::nextCommand(DrawCommand::Kind kind) {
    auto& cmds = out_->commands;
    // Growing may move the slots, so a reference handed out earlier holds only until the next
    // command is taken.
    if (used_ == cmds.size()) cmds.emplace_back();
    DrawCommand& c = cmds[used_++];
    c.kind = kind;
    c.triangles.texture = nullptr;
    c.triangles.world = false;
    c.triangles.vertices.clear();
    c.triangles.indices.clear();
    c.triangles.still = false;
    c.triangles.afterStill = false;
    c.triangles.coveredFromY = INFINITY;
    return c;
}

const TexturePtr& FrameBuilder::ParticleTexture() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 32;
        auto t = std::make_shared<Texture>("particle", kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float a = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                uint8_t* p = t->pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                // The 1.6 widens the solid core: halfway to the edge a is 0.5, giving alpha 204,
                // and within 0.375 of the centre it is 255.
                p[3] = uint8_t(std::lround(255 * Clamp01(a * 1.6f)));
            }
        return TexturePtr(std::move(t));
    }();
    return texture;
}

void BuildDrawList(Engine& engine, int w, int h, DrawList& out) {
    engine.extension<FrameBuilder>().Build(engine, w, h, out);
}

DrawList BuildDrawList(Engine& engine, int w, int h) {
    DrawList out;
    BuildDrawList(engine, w, h, out);
    return out;
}

}  // namespace engine
