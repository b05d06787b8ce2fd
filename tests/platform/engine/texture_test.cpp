// Textures painted on first use: they know their size at once, and their pixels are there for whoever reads
// them through an upload, a sample or a copy, painted once, and again only after they were given back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

using namespace engine;

namespace {

// A 2 x 1 picture, red then blue, that counts how often it was painted.
std::shared_ptr<Texture> CountedRedBlue(std::atomic<int>& paints) {
    return Texture::WhenDrawn("rb", 2, 1, [&paints](Texture& t) {
        ++paints;
        uint8_t* r = t.pixel(0, 0);
        r[0] = 255, r[3] = 255;
        uint8_t* b = t.pixel(1, 0);
        b[2] = 255, b[3] = 255;
    });
}

const std::vector<uint8_t> kRedBlue{255, 0, 0, 255, 0, 0, 255, 255};

TEST(Texture, APictureMadeToBePaintedWhenDrawnKnowsItsSizeButPaintsNothingUntilAsked) {
    std::atomic<int> paints = 0;
    auto t = CountedRedBlue(paints);
    EXPECT_EQ(t->name, "rb");
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->height, 1);
    EXPECT_EQ(paints, 0);
    t->Paint();
    t->Paint();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(t->rgba, kRedBlue);
}

TEST(Texture, SamplingOrCopyingPaintsItFirst) {
    struct Case {
        const char* reader;
        void (*read)(const TexturePtr&);
    };
    const Case cases[] = {
        {"a sample",
         [](const TexturePtr& t) {
             EXPECT_EQ(SampleRepeat(*t, {0.25f, 0.5f}), Color(1, 0, 0, 1));
         }},
        {"a copy", [](const TexturePtr& t) { EXPECT_EQ(Texture(*t).rgba, kRedBlue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        std::atomic<int> paints = 0;
        TexturePtr t = CountedRedBlue(paints);
        c.read(t);
        EXPECT_EQ(paints, 1);
        EXPECT_EQ(t->rgba, kRedBlue);
    }
}

// Building a frame only names the picture: the back end paints it when it uploads the pixels.
TEST(Texture, AFrameThatDrawsItLeavesItUnpainted) {
    std::atomic<int> paints = 0;
    TexturePtr t = CountedRedBlue(paints);
    Engine e;
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = e.CreateObject("Picture", &canvas->transform());
    RectTransform::Ensure(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    o->AddComponent<Image>()->sprite = t;
    DrawList list = BuildDrawList(e, 540, 960);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].triangles.texture, t);
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(t->rgba.empty());
}

TEST(Texture, PixelsGivenBackArePaintedAgainWhenNextAskedFor) {
    std::atomic<int> paints = 0;
    TexturePtr t = CountedRedBlue(paints);
    t->Paint();
    EXPECT_TRUE(t->ReleasePixels());
    EXPECT_TRUE(t->rgba.empty());
    EXPECT_EQ(t->rgba.capacity(), 0u);  // the memory itself goes back
    t->Paint();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(t->rgba, kRedBlue);
    EXPECT_TRUE(t->ReleasePixels());
    EXPECT_EQ(Texture(*t).rgba, kRedBlue);
    EXPECT_EQ(paints, 3);
}

TEST(Texture, ThreadsDrawingTheSamePictureAtOnceSeeItPaintedOnce) {
    std::atomic<int> paints = 0;
    TexturePtr t = CountedRedBlue(paints);
    std::vector<std::thread> threads;
    std::atomic<int> whole = 0;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            t->Paint();
            if (t->rgba == kRedBlue) ++whole;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(whole, 8);
}

// A frame's new pictures are painted side by side: each once, whichever thread gets it, and those with
// nothing to paint (plain, already painted, or none) are left as they are.
TEST(Texture, PicturesPaintedTogetherArePaintedOnceEachAndAtTheSameTime) {
    std::atomic<int> paints = 0, inside = 0, mostAtOnce = 0;
    auto waitingForAnother = [&](Texture& t) {
        ++paints;
        const int now = ++inside;
        for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
        }
        // Held until a second painter is at work too (or long enough to say there is none).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (mostAtOnce < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        t.pixel(0, 0)[3] = 255;
        --inside;
    };
    std::vector<TexturePtr> fresh;
    for (int i = 0; i < 6; ++i) fresh.push_back(Texture::WhenDrawn("fresh", 1 + i, 1, waitingForAnother));
    std::atomic<int> earlier = 0;
    TexturePtr painted = CountedRedBlue(earlier);
    painted->Paint();
    auto plain = std::make_shared<Texture>("plain", 1, 1);
    std::vector<const Texture*> all{nullptr, plain.get(), painted.get()};
    for (const TexturePtr& t : fresh) all.push_back(t.get());
    all.push_back(fresh[0].get());  // named twice, painted once
    Texture::PaintTogether(all);
    EXPECT_EQ(paints, 6);
    EXPECT_EQ(earlier, 1);
    for (const TexturePtr& t : fresh) EXPECT_FALSE(t->NeedsPainting());
    for (const TexturePtr& t : fresh) EXPECT_EQ(t->pixel(0, 0)[3], 255);
    EXPECT_EQ(plain->rgba, std::vector<uint8_t>(4, 0));
    if (std::thread::hardware_concurrency() > 1) EXPECT_GE(mostAtOnce, 2);
}

TEST(Texture, APlainTextureIsItsPixelsFromTheStart) {
    Texture t("plain", 3, 2);
    EXPECT_EQ(t.rgba.size(), 24u);
    t.pixel(2, 1)[3] = 7;
    t.Paint();  // nothing to paint: the pixels stay as they were set
    EXPECT_EQ(t.rgba[23], 7);
    EXPECT_FALSE(t.ReleasePixels());  // nothing could paint them again
    EXPECT_EQ(t.rgba[23], 7);
    Texture copy = t;
    EXPECT_EQ(copy.rgba, t.rgba);
}

}  // namespace
