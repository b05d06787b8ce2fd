// The window front end on SDL's offscreen video driver: opening, events through the queue and the event filter,
// frames, screenshots; and the one line a machine without a display gets.
#if DRAGONEGG_HAVE_SDL
#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/backend/sdl/SdlFrontEnd.h"
#include "platform/engine/Engine.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace sdltest;

namespace {

class PauseLog : public Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A frame that shows where the pointer is: red screen, a blue square in the top left quarter.
void TestFrame(Engine&, int w, int h, DrawList& out) {
    out = Blank(w, h);
    AddQuad(out, 0, 0, float(w), float(h), Color{1, 0, 0, 1});
    AddQuad(out, 0, 0, float(w) / 2, float(h) / 2, Color{0, 0, 1, 1});
}

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
// The event filter takes these as they are sent; the queue never sees them.
void Send(SDL_Event e) { EXPECT_EQ(SDL_PushEvent(&e), 0); }

TEST(SdlFrontEnd, RunsOnAWindowWithoutADisplayWhenAskedTo) {
    UseHeadlessDrivers();
    Engine engine;
    TempDir data("sdl-data");
    engine.application().persistentDataPath = data.path();
    auto* pauses = engine.CreateObject("p")->AddComponent<PauseLog>();
    SdlFrontEnd fe(TestFrame);
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    const Application& app = engine.application();
    EXPECT_FALSE(app.headless);
    EXPECT_EQ(app.screenWidth, fe.letterbox().width);
    EXPECT_EQ(app.screenHeight, fe.letterbox().height);
    EXPECT_NEAR(double(app.screenWidth) / app.screenHeight, 9.0 / 16.0, 0.01);
    EXPECT_TRUE(engine.log().Contains("no sound device: sound is silent"));

    EXPECT_TRUE(fe.PumpEvents(engine));
    float dt = fe.NextFrameDelta(engine);
    EXPECT_GE(dt, 0.0f);
    EXPECT_LE(dt, 0.1f);
    engine.Step(dt);
    fe.Present(engine);

    // A click in the window's middle is the middle of the game's screen.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    const Letterbox& box = fe.letterbox();
    click.button.x = box.windowWidth / 2;
    click.button.y = box.windowHeight / 2;
    Push(click);
    EXPECT_TRUE(fe.PumpEvents(engine));
    EXPECT_TRUE(engine.input().pointerPressed);
    EXPECT_NEAR(engine.input().pointerPosition.x, app.screenWidth / 2.0f, 1.0f);
    EXPECT_NEAR(engine.input().pointerPosition.y, app.screenHeight / 2.0f, 1.0f);

    // The system's background events are handled as they are sent, before any pump.
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Send(bg);
    EXPECT_EQ(pauses->calls, (std::vector<bool>{true}));
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Send(bg);
    EXPECT_EQ(pauses->calls, (std::vector<bool>{true, false}));

    // The screenshot key writes the current frame into the data directory.
    std::string shot = app.persistentDataPath + "/screenshot.png";
    std::remove(shot.c_str());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    Push(key);
    EXPECT_TRUE(fe.PumpEvents(engine));
    EXPECT_TRUE(engine.input().KeyPressed("F12"));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, app.screenWidth);
    EXPECT_EQ(PixelAt(png, 2, 2), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(png, png->w - 3, png->h - 3), (Rgb{255, 0, 0}));
    SDL_FreeSurface(png);
    ASSERT_TRUE(app.captureScreenshot);
    EXPECT_TRUE(app.captureScreenshot(TempPath("capture.png"), &error)) << error;

    Push(SDL_Event{SDL_QUIT});
    EXPECT_FALSE(fe.PumpEvents(engine));
}

TEST(SdlFrontEnd, AWiderWindowKeepsTheScreenPortraitBetweenBars) {
    UseHeadlessDrivers();
    Engine engine;
    SdlFrontEnd fe(TestFrame);
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    SDL_SetWindowSize(fe.window(), 1000, 600);
    EXPECT_TRUE(fe.PumpEvents(engine));
    const Application& app = engine.application();
    EXPECT_EQ(app.screenHeight, 600);
    EXPECT_EQ(app.screenWidth, 338);
    EXPECT_EQ(fe.letterbox().x, (1000 - 338) / 2);
    fe.Present(engine);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = fe.letterbox().x + 10;
    click.button.y = 20;
    Push(click);
    fe.PumpEvents(engine);
    EXPECT_EQ(engine.input().pointerPosition, Vec2(10, 20));
}

TEST(SdlFrontEnd, WithoutADisplayOpenSaysSoInOneLine) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Engine engine;
    SdlFrontEnd fe(TestFrame);
    std::string error;
    EXPECT_FALSE(fe.Open(engine, &error));
    EXPECT_EQ(error, "no display found; run with --headless");
    UseHeadlessDrivers();
}

TEST(OffscreenCapture, HeadlessShotsDrawTheFrameAtTheScreensSize) {
    Engine engine;
    engine.application().screenWidth = 90;
    engine.application().screenHeight = 160;
    auto capture = MakeOffscreenCapture(TestFrame);
    std::string path = TempPath("headless.png"), error;
    ASSERT_TRUE(capture(engine, path, &error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 90);
    EXPECT_EQ(png->h, 160);
    EXPECT_EQ(PixelAt(png, 10, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(png, 80, 150), (Rgb{255, 0, 0}));
    SDL_FreeSurface(png);
}

}  // namespace
#endif
