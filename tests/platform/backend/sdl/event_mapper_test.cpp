// What window, mouse, touch and key events mean for the engine, fed as made-up SDL events.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/EventMapper.h"
#include "platform/engine/Engine.h"

using namespace engine;
using Kind = MappedEvent::Kind;

namespace {

// A window 1000x960 points drawn at twice the density: the 9:16 screen is 1080x1920 pixels, 460 from the left.
Letterbox WideHighDensity() { return Letterbox::Fit(1000, 960, 2000, 1920); }

// Positions are in window points, not pixels, as SDL reports them; the mapper doubles them under
// WideHighDensity. The default `which` is a real mouse, while SDL_TOUCH_MOUSEID marks an event SDL
// made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events are separate members of SDL's event union with different layouts,
    // so the type decides which one is filled. A motion ignores the `button` argument.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
// Finger positions are fractions of the whole window, bars included: (0.5, 0.25) of 2000x1920
// pixels is (1000, 480), and taking off the 460 pixel bar gives (540, 480) on the game's screen.
// The default touch id differs from SDL_MOUSE_TOUCHID, which marks a touch SDL made from the
// mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// The window id stays 0, so these events need no real window.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
// A nonzero `repeat` is what SDL sends while a key is held down; the table expects such an event
// to map to nothing.
SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// One event and what it must map to. The order of steps matters, because the mapper remembers
// earlier events.
struct Step {
    SDL_Event event;
    std::string expect;  // "" for nothing, else "Press 10,20", "Release 10,20", "Move 1,2", "Key a", "Pause", ...
};

// Turns a mapped event into short text, so that a table row can state its result as a string and a
// failure prints readably.
std::string Describe(const std::optional<MappedEvent>& m) {
    if (!m) return "";
    // Indexed by the numeric value of Kind, so the names must stay in the enum's order and cover
    // all its values.
    static const char* names[] = {"Press", "Release", "Move", "Key", "Pause", "Resume", "Close", "Resize"};
    std::string s = names[int(m->kind)];
    // Only pointer events carry a position worth printing. The casts drop fractions, so expected
    // values are written as whole pixels.
    if (m->kind == Kind::Press || m->kind == Kind::Release || m->kind == Kind::Move)
        s += " " + std::to_string(int(m->at.x)) + "," + std::to_string(int(m->at.y));
    if (m->kind == Kind::Key) s += " " + m->key;
    return s;
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

class EventMapperTable : public ::testing::TestWithParam<Scenario> {};

// One mapper lives through the whole scenario, so a held finger or a pause carries over from step
// to step, and each scenario starts fresh. The letterbox is set first because positions are mapped
// through it.
TEST_P(EventMapperTable, MapsEachEventAsExpected) {
    EventMapper mapper;
    mapper.SetLetterbox(WideHighDensity());
    int i = 0;
    for (const Step& s : GetParam().steps) EXPECT_EQ(Describe(mapper.Map(s.event)), s.expect) << "step " << i++;
}

// Rows that expect "" matter as much as the others. A press at 100 points is pixel 200, left of
// the screen's edge at 460, so it is dropped, and the release that follows inside the screen is
// dropped too because no press was reported. Likewise a second reason to pause reports nothing
// until a resume has come between.
INSTANTIATE_TEST_SUITE_P(
    Events, EventMapperTable,
    ::testing::Values(
        // (330, 100) points = (660, 200) pixels = (200, 200) on the game's screen.
        Scenario{"MouseClick",
                 {{Mouse(SDL_MOUSEBUTTONDOWN, 330, 100), "Press 200,200"},
                  {Mouse(SDL_MOUSEMOTION, 340, 110), "Move 220,220"},
                  {Mouse(SDL_MOUSEBUTTONUP, 340, 110), "Release 220,220"}}},
        Scenario{"PressOnTheBarIsNoPress",
                 {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), ""}, {Mouse(SDL_MOUSEBUTTONUP, 330, 100), ""}}},
        Scenario{"OtherButtonsAreNotThePointer",
                 {{Mouse(SDL_MOUSEBUTTONDOWN, 330, 100, SDL_BUTTON_RIGHT), ""},
                  {Mouse(SDL_MOUSEBUTTONUP, 330, 100, SDL_BUTTON_RIGHT), ""}}},
        Scenario{"MouseMadeFromTouchIsDropped",
                 {{Finger(SDL_FINGERDOWN, 0.5f, 0.25f), "Press 540,480"},
                  {Mouse(SDL_MOUSEBUTTONDOWN, 500, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), ""},
                  {Mouse(SDL_MOUSEMOTION, 510, 240, 0, SDL_TOUCH_MOUSEID), ""},
                  {Finger(SDL_FINGERMOTION, 0.5f, 0.5f), "Move 540,960"},
                  {Finger(SDL_FINGERUP, 0.5f, 0.5f), "Release 540,960"},
                  {Mouse(SDL_MOUSEBUTTONUP, 500, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), ""}}},
        Scenario{"OnlyTheFirstFingerIsThePointer",
                 {{Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 1), "Press 540,480"},
                  {Finger(SDL_FINGERDOWN, 0.45f, 0.25f, 2), ""},
                  {Finger(SDL_FINGERUP, 0.45f, 0.25f, 2), ""},
                  {Mouse(SDL_MOUSEBUTTONDOWN, 330, 100), ""},
                  {Finger(SDL_FINGERUP, 0.5f, 0.25f, 1), "Release 540,480"}}},
        Scenario{"TouchMadeFromMouseIsDropped", {{Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID), ""}}},
        Scenario{"MinimiseAndRestorePauseAndResumeOnce",
                 {{Window(SDL_WINDOWEVENT_FOCUS_LOST), "Pause"},
                  {Window(SDL_WINDOWEVENT_HIDDEN), ""},
                  {Window(SDL_WINDOWEVENT_MINIMIZED), ""},
                  {Window(SDL_WINDOWEVENT_FOCUS_LOST), ""},
                  {Window(SDL_WINDOWEVENT_RESTORED), "Resume"},
                  {Window(SDL_WINDOWEVENT_SHOWN), ""},
                  {Window(SDL_WINDOWEVENT_FOCUS_GAINED), ""},
                  {Window(SDL_WINDOWEVENT_MINIMIZED), "Pause"}}},
        Scenario{"ShowingAWindowThatWasNeverPausedSendsNothing",
                 {{Window(SDL_WINDOWEVENT_SHOWN), ""}, {Window(SDL_WINDOWEVENT_FOCUS_GAINED), ""}}},
        Scenario{"TheSystemsBackgroundEvents",
                 {{Plain(SDL_APP_WILLENTERBACKGROUND), "Pause"},
                  {Plain(SDL_APP_DIDENTERBACKGROUND), ""},
                  {Plain(SDL_APP_WILLENTERFOREGROUND), ""},
                  {Plain(SDL_APP_DIDENTERFOREGROUND), "Resume"}}},
        Scenario{"ClosingInEveryForm",
                 {{Plain(SDL_QUIT), "Close"},
                  {Window(SDL_WINDOWEVENT_CLOSE), "Close"},
                  {Plain(SDL_APP_TERMINATING), "Close"}}},
        Scenario{"ResizingAsksForANewLetterbox", {{Window(SDL_WINDOWEVENT_SIZE_CHANGED), "Resize"}}},
        Scenario{"KeysByName",
                 {{Key(SDLK_a), "Key a"},
                  {Key(SDLK_F12), "Key F12"},
                  {Key(SDLK_ESCAPE), "Key Escape"},
                  {Key(SDLK_SPACE), "Key Space"},
                  {Key(SDLK_a, 1), ""}}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(Letterbox, KeepsThePortraitShapeCentredInAnyWindow) {
    // The window's size, then the expected offset and size of the screen inside it. For 1000x960
    // the width is 960 * 9 / 16 = 540, and the 460 left over splits into bars of 230; for 540x1200
    // the height is 540 * 16 / 9 = 960, with 120 above and below.
    struct Case {
        int w, h, x, y, sw, sh;
    } cases[] = {
        {540, 960, 0, 0, 540, 960},     // the window's own shape
        {1000, 960, 230, 0, 540, 960},  // wide: bars left and right
        {540, 1200, 0, 120, 540, 960},  // tall: bars above and below
        {1, 1, 0, 0, 1, 1},             // never an empty screen
    };
    for (const Case& c : cases) {
        // Passing the same size as points and as pixels makes the density one, so the table needs
        // no scaling.
        Letterbox b = Letterbox::Fit(c.w, c.h, c.w, c.h);
        EXPECT_EQ(b.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.width, c.sw) << c.w << "x" << c.h;
        EXPECT_EQ(b.height, c.sh) << c.w << "x" << c.h;
    }
}

// Keeps each argument in order, so a test can check both how often and in which order the calls
// came.
class PauseCounter : public Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// No frame is stepped between the calls, so each check sees what ApplyToEngine did at once.
TEST(ApplyToEngine, FeedsInputAndTheLifecycle) {
    Engine engine;
    auto* counter = engine.CreateObject("counter")->AddComponent<PauseCounter>();
    ApplyToEngine({Kind::Press, {12, 34}}, engine);
    EXPECT_TRUE(engine.input().pointerPressed);
    EXPECT_TRUE(engine.input().pointerHeld);
    EXPECT_EQ(engine.input().pointerPosition, Vec2(12, 34));
    // The release comes from another position than the press, and must end the hold as well as
    // report itself.
    ApplyToEngine({Kind::Release, {13, 35}}, engine);
    EXPECT_TRUE(engine.input().pointerReleased);
    EXPECT_FALSE(engine.input().pointerHeld);
    ApplyToEngine({Kind::Key, {}, "F12"}, engine);
    EXPECT_TRUE(engine.input().KeyPressed("F12"));
    ApplyToEngine({Kind::Pause}, engine);
    ApplyToEngine({Kind::Resume}, engine);
    // Exactly one call each, pause first: a doubled or swapped call would fail here.
    EXPECT_EQ(counter->calls, (std::vector<bool>{true, false}));
}

}  // namespace
#endif
