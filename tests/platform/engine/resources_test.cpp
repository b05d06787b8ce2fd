// Resources by path: made on first load and shared after, so a change to a loaded texture reaches every user;
// an unknown path is an error in the log, not a crash.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

using namespace engine;

TEST(Resources, ATextureIsMadeOnceOnFirstLoadAndSharedAfter) {
    Engine e;
    int made = 0;
    Resources::Of(e).AddTexture("imgs/dot", [&] {
        ++made;
        return std::make_shared<Texture>("dot", 1, 1);
    });
    EXPECT_EQ(made, 0);
    std::shared_ptr<Texture> first = Resources::Load("imgs/dot");
    ASSERT_TRUE(first);
    first->filterMode = FilterMode::Point;
    std::shared_ptr<Texture> second = Resources::Of(e).LoadTexture("imgs/dot");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->filterMode, FilterMode::Point);
    EXPECT_EQ(made, 1);
}

TEST(Resources, AnUnknownPathGivesNothingAndSaysWhich) {
    Engine e;
    EXPECT_FALSE(Resources::Of(e).HasTexture("imgs/missing"));
    EXPECT_EQ(Resources::Load("imgs/missing"), nullptr);
    EXPECT_TRUE(e.log().Contains("imgs/missing"));
}

TEST(Resources, EachEngineHasItsOwn) {
    Engine a;
    Resources::Of(a).AddTexture("imgs/dot", [] { return std::make_shared<Texture>("dot", 1, 1); });
    Engine b;
    EXPECT_FALSE(Resources::Of(b).HasTexture("imgs/dot"));
    EXPECT_TRUE(Resources::Of(a).HasTexture("imgs/dot"));
}
