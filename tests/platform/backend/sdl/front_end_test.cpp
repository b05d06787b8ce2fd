// The window front end on SDL's offscreen video driver: opening, events through the queue and the event filter,
// frames, screenshots; and the one line a machine without a display gets.
#if DRAGONEGG_HAVE_SDL
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/backend/sdl/SdlFrontEnd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyNames.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace sdltest;

namespace {

class PauseLog : public Component {
public:
    std::vector<bool> calls;
    std::vector<std::thread::id> threads;
    void OnApplicationPause(bool paused) override {
        calls.push_back(paused);
        threads.push_back(std::this_thread::get_id());
    }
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

    // The system's background events are taken as they are sent, and reach the game at the next pump.
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Send(bg);
    EXPECT_TRUE(pauses->calls.empty());
    EXPECT_TRUE(fe.PumpEvents(engine));
    EXPECT_EQ(pauses->calls, (std::vector<bool>{true}));
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Send(bg);
    EXPECT_TRUE(fe.PumpEvents(engine));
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

TEST(SdlFrontEnd, BackgroundEventsFromAnotherThreadReachTheGameOnTheMainThreadBetweenFrames) {
    UseHeadlessDrivers();
    Engine engine;
    auto* pauses = engine.CreateObject("p")->AddComponent<PauseLog>();
    SdlFrontEnd fe(TestFrame);
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    // The system's thread: background and foreground, over and over, while the main thread runs frames.
    constexpr int kTrips = 200;
    std::atomic<bool> sent = false;
    std::thread system([&] {
        for (int i = 0; i < kTrips; ++i) {
            SDL_Event e{};
            e.type = SDL_APP_WILLENTERBACKGROUND;
            SDL_PushEvent(&e);
            e.type = SDL_APP_DIDENTERFOREGROUND;
            SDL_PushEvent(&e);
        }
        sent = true;
    });
    while (!sent) {
        ASSERT_TRUE(fe.PumpEvents(engine));
        engine.Step(1.0f / 60.0f);
    }
    system.join();
    ASSERT_TRUE(fe.PumpEvents(engine));
    ASSERT_FALSE(pauses->calls.empty());
    for (std::thread::id t : pauses->threads) EXPECT_EQ(t, std::this_thread::get_id());
    // Each delivery is a change, pause and resume in turn, and the game ends up resumed like the system.
    for (size_t i = 0; i < pauses->calls.size(); ++i) EXPECT_EQ(pauses->calls[i], i % 2 == 0) << i;
    EXPECT_EQ(pauses->calls.size() % 2, 0u);
    EXPECT_LE(pauses->calls.size(), size_t(2 * kTrips));
}

TEST(SdlFrontEnd, ATripToTheBackgroundBetweenTwoFramesStillPausesOnce) {
    UseHeadlessDrivers();
    Engine engine;
    auto* pauses = engine.CreateObject("p")->AddComponent<PauseLog>();
    SdlFrontEnd fe(TestFrame);
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    SDL_Event e{};
    for (int i = 0; i < 3; ++i) {
        e.type = SDL_APP_WILLENTERBACKGROUND;
        Send(e);
        e.type = SDL_APP_DIDENTERFOREGROUND;
        Send(e);
    }
    EXPECT_TRUE(pauses->calls.empty());
    EXPECT_TRUE(fe.PumpEvents(engine));
    EXPECT_EQ(pauses->calls, (std::vector<bool>{true, false}));  // the pause saves; the resume follows
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Send(e);
    EXPECT_TRUE(fe.PumpEvents(engine));
    EXPECT_EQ(pauses->calls, (std::vector<bool>{true, false, true}));
    // A close the system sends is taken the same way: the next pump says the run is over.
    e.type = SDL_APP_TERMINATING;
    Send(e);
    EXPECT_FALSE(fe.PumpEvents(engine));
}

TEST(SdlFrontEnd, AScriptsScreenshotKeyShootsLikeTheKeyboardsAndAClosedWindowEndsTheRun) {
    UseHeadlessDrivers();
    Engine engine;
    TempDir data("sdl-script-key");
    engine.application().persistentDataPath = data.path();
    SdlFrontEnd fe(TestFrame);
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    const std::string shot = engine.application().persistentDataPath + "/screenshot.png";
    std::remove(shot.c_str());
    fe.KeyDown(engine, "F12");
    EXPECT_TRUE(engine.input().KeyPressed("F12"));
    EXPECT_TRUE(fe.PumpEvents(engine));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_FreeSurface(png);
    std::remove(shot.c_str());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(fe.window());
    Push(close);
    EXPECT_FALSE(fe.PumpEvents(engine));
}

// Left alone, the window shows scenery that only creeps five times a second, and between those looks it does
// not even build the frame. A script's tap reaches the game without a window event, and must count as the
// player's touch all the same, or a scripted burst of play would be measured at the resting pace.
TEST(SdlFrontEnd, AScriptsTapBringsFullSpeedBackLikeATouch) {
    UseHeadlessDrivers();
    Engine engine;
    int builds = 0;
    // Only the scene's own triangles change from one frame to the next, as drifting clouds do.
    SdlFrontEnd fe([&builds](Engine&, int w, int h, DrawList& out) {
        out = Blank(w, h);
        AddQuad(out, 0, 0, float(w), float(h), Color{float(++builds % 2), 0, 0, 1});
        out.commands.back().triangles.world = true;
    });
    std::string error;
    ASSERT_TRUE(fe.Open(engine, &error)) << error;
    auto frame = [&] {
        ASSERT_TRUE(fe.PumpEvents(engine));
        engine.Step(fe.NextFrameDelta(engine));
        fe.Present(engine);
    };
    const uint64_t start = SDL_GetTicks64();
    for (int i = 0; i < 3; ++i) frame();
    // The first frame is shown, the second only built and kept back, the third waits for its turn (unless
    // this machine took the better part of the scenery's fifth of a second over the three).
    if (SDL_GetTicks64() - start < 150) {
        EXPECT_EQ(builds, 2);
    }
    const int resting = builds;
    engine.input().Press(Vec2{10, 10});
    frame();
    EXPECT_EQ(builds, resting + 1);
    engine.input().Release(Vec2{10, 10});
    frame();
    EXPECT_EQ(builds, resting + 2);
}

TEST(KeyNames, EveryNameAScriptMayUseIsOneTheWindowReports) {
    UseHeadlessDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (std::string_view name : KnownKeyNames()) {
        SCOPED_TRACE(std::string(name));
        SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
        ASSERT_NE(key, SDLK_UNKNOWN);
        EXPECT_EQ(KeyName(key), name);
    }
    for (SDL_Keycode common : {SDLK_a, SDLK_z, SDLK_0, SDLK_F12, SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_LSHIFT,
                               SDLK_AC_BACK, SDLK_KP_ENTER, SDLK_UP})
        EXPECT_TRUE(IsKnownKeyName(KeyName(common))) << KeyName(common);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

// The game readies itself on another thread while the window's GL starts: once, before Open returns, with the
// first frame's pictures painted there too; sound it started meanwhile plays on in the window's output.
TEST(SdlFrontEnd, TheGameIsReadiedOnAnotherThreadWhileTheWindowOpens) {
    UseHeadlessDrivers();
    Engine engine;
    std::atomic<int> paints = 0;
    TexturePtr picture = Texture::WhenDrawn("blue", 2, 2, [&paints](Texture&) { ++paints; });
    SdlFrontEnd fe([&picture](Engine&, int w, int h, DrawList& out) {
        out = Blank(w, h);
        AddQuad(out, 0, 0, 8, 8, Color{1, 1, 1, 1}, picture);
    });
    auto music = std::make_shared<AudioClip>();
    music->samples.assign(44100 * 10, 0);
    int prepared = 0;
    std::thread::id preparedOn;
    VoiceId voice = 0;
    std::string error;
    ASSERT_TRUE(fe.Open(
        engine,
        [&] {
            ++prepared;
            preparedOn = std::this_thread::get_id();
            EXPECT_FALSE(engine.application().headless);
            EXPECT_GT(engine.application().screenWidth, 0);
            voice = engine.audio().Play(music, 1, 1, true);
        },
        &error))
        << error;
    EXPECT_EQ(prepared, 1);
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_EQ(paints, 1);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(engine.audio().IsPlaying(voice));
    fe.Present(engine);
    EXPECT_EQ(paints, 1);
}

TEST(SdlFrontEnd, WithoutADisplayOpenSaysSoInOneLine) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Engine engine;
    SdlFrontEnd fe(TestFrame);
    std::string error;
    bool prepared = false;
    EXPECT_FALSE(fe.Open(
        engine, [&] { prepared = true; }, &error));
    EXPECT_EQ(error, "no display found; run with --headless");
    EXPECT_FALSE(prepared);  // nothing of the game has run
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
