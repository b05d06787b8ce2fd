// Telling a repeated frame from a changed one, which decides whether the window redraws.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/FrameCompare.h"

using namespace engine;

namespace {

// Builds a new list on every call, with no texture. The tests below rely on the order: commands[0]
// is the triangle and commands[1] the label.
DrawList Frame() {
    DrawList list;
    list.width = 540;
    list.height = 960;
    DrawTriangles& tri = list.AddTriangles();
    tri.vertices = {{{0, 0}, {1, 0, 0, 1}, {}}, {{10, 0}, {1, 0, 0, 1}, {}}, {{0, 10}, {1, 0, 0, 1}, {}}};
    tri.indices = {0, 1, 2};
    DrawText label;
    label.text = "10";
    label.rectMin = {20, 30};
    label.rectSize = {200, 60};
    list.AddText(label);
    return list;
}

// The two lists are built separately, so they can only match by content.
TEST(SameFrame, ARepeatedFrameIsTheSame) { EXPECT_TRUE(SameFrame(Frame(), Frame())); }

TEST(SameFrame, AnyChangeThatShowsMakesItDifferent) {
    // Every copy below differs from this one in a single respect, so a failure names the
    // comparison that missed it.
    const DrawList base = Frame();
    DrawList moved = Frame();
    moved.commands[0].triangles.vertices[2].position.y = 10.5f;
    EXPECT_FALSE(SameFrame(base, moved));

    DrawList recoloured = Frame();
    recoloured.commands[0].triangles.vertices[0].color.g = 0.5f;
    EXPECT_FALSE(SameFrame(base, recoloured));

    DrawList retextured = Frame();
    // The base has no texture here, so this sets one against none.
    retextured.commands[0].triangles.texture = std::make_shared<Texture>("t", 1, 1);
    EXPECT_FALSE(SameFrame(base, retextured));

    DrawList relabelled = Frame();
    relabelled.commands[1].text.text = "11";
    EXPECT_FALSE(SameFrame(base, relabelled));

    DrawList longer = Frame();
    // The added command holds no triangles, yet the extra entry alone must count.
    longer.AddTriangles();
    EXPECT_FALSE(SameFrame(base, longer));

    DrawList resized = Frame();
    // The commands are all equal here; only the frame's own size differs.
    resized.height = 961;
    EXPECT_FALSE(SameFrame(base, resized));
}

}  // namespace
#endif
