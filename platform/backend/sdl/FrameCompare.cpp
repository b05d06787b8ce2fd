/*
 * Walks two draw lists in step and stops at the first difference. Size, clear colour and command
 * count are compared first, which also makes it valid to index both lists with one counter. The
 * order of commands counts, and for each pair only the fields belonging to its kind are looked at.
 */
#include "platform/backend/sdl/FrameCompare.h"

#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// The vertices are compared as raw bytes below, which is meaningful only for a plain type without
// owned data.
static_assert(std::is_trivially_copyable_v<DrawVertex>);

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVec(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

bool SameTriangles(const DrawTriangles& a, const DrawTriangles& b) {
    // The counts must agree before the byte comparison, which reads a's length from both arrays.
    // Floats that are equal but differ in bits, such as 0.0 and -0.0, count as different; that
    // costs a redraw and no wrong picture.
    if (a.texture != b.texture || a.vertices.size() != b.vertices.size() || a.indices != b.indices) return false;
    // Byte equality: a frame that merely repeats the last one produces the very same floats.
    return a.vertices.empty() ||
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(DrawVertex)) == 0;
}

bool SameText(const DrawText& a, const DrawText& b) {
    return a.text == b.text && SameVec(a.rectMin, b.rectMin) && SameVec(a.rectSize, b.rectSize) &&
           a.fontSize == b.fontSize && SameColor(a.color, b.color) && a.align == b.align && a.bold == b.bold &&
           a.wrap == b.wrap;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case DrawCommand::Kind::Triangles:
            return SameTriangles(a.triangles, b.triangles);
        case DrawCommand::Kind::Text:
            return SameText(a.text, b.text);
        case DrawCommand::Kind::ClipBegin:
            return SameVec(a.clipMin, b.clipMin) && SameVec(a.clipSize, b.clipSize);
        case DrawCommand::Kind::ClipEnd:
            return true;
    }
    return false;
}

}  // namespace

bool SameButTheWorld(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || !SameColor(a.clearColor, b.clearColor) ||
        a.commands.size() != b.commands.size())
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand &x = a.commands[i], &y = b.commands[i];
        // Two scene batches with the same texture pass whatever their vertices and indices, so 300
        // vertices against 360 is no difference here. With another texture the pair goes to
        // SameCommand and fails there. A batch added or removed already failed on the command
        // count.
        const bool world = x.kind == DrawCommand::Kind::Triangles && y.kind == x.kind && x.triangles.world &&
                           y.triangles.world && x.triangles.texture == y.triangles.texture;
        if (!world && !SameCommand(x, y)) return false;
    }
    return true;
}

bool SameFrame(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || !SameColor(a.clearColor, b.clearColor) ||
        a.commands.size() != b.commands.size())
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

}  // namespace engine
