#include "platform/backend/sdl/SdlFrontEnd.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <utility>

#include "platform/backend/sdl/FrameCompare.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/LateAudioOutput.h"

namespace engine {
namespace {

// A minimised or hidden window is not drawn, and its frames need not come often.
constexpr int kBackgroundFrameRate = 20;
// With vsync the wait ends a little early and the present waits for the display's own beat.
constexpr double kVsyncSlackSeconds = 0.002;
// Once the picture has stood still for half a second, only every third frame is built to see whether it
// moved again; any input goes back to looking at every frame at once.
constexpr int kStillFramesBeforeResting = 30;
constexpr int kRestingLookEvery = 3;
// The scenery's own slow motion (drifting clouds, a bobbing boat, light on the water) is shown five times a
// second: once the player has left the game alone for a while, a frame in which only the 3D scene moved
// waits for its turn. The interface, particles and anything after a touch are shown at once.
constexpr double kAmbientRedrawSeconds = 0.2;
constexpr double kIdleAfterInputSeconds = 5.0;
// Still backdrops of fewer triangles are drawn each frame rather than kept in a layer (see SdlRenderer).
constexpr size_t kLayerMinimumTriangles = 64;

// Taken while the program's statics are set up, before main runs: start-up time is counted from here.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// Start-up's passing work (the GL driver compiling its shaders, the sounds made on threads of their own)
// frees memory between blocks that stay, and the C library keeps those pages resident for whatever comes next;
// a second into the run they go back to the system, and again now and then as the window's caches turn over.
constexpr uint64_t kFirstTrimAfterFrames = 60;
constexpr uint64_t kTrimEveryFrames = 3600;

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool IsDisplaylessDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(FrameSource frames, SdlFrontEndSettings settings)
    : frames_(std::move(frames)), settings_(std::move(settings)) {
    SetScreenshotKey(settings_.screenshotKey);
}

SdlFrontEnd::~SdlFrontEnd() {
    alive_.reset();
    if (videoStarted_) {
        SDL_EventFilter filter = nullptr;
        void* data = nullptr;
        if (SDL_GetEventFilter(&filter, &data) && data == this) SDL_SetEventFilter(nullptr, nullptr);
    }
    drawer_.reset();
    offscreen_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlFrontEnd::Open(Engine& engine, const std::function<void()>& prepare, std::string* error) {
    SDL_SetHint(SDL_HINT_APP_NAME, settings_.title.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is the mouse; touches come as touches
    // SIGINT and SIGTERM are the program's own: they end the run at the end of a frame, with the quit save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        *error = kNoDisplay;
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL picks a driver that draws nowhere; that is only wanted when asked for by name.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (IsDisplaylessDriver(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        *error = kNoDisplay;
        return false;
    }
    SdlAudioOpening audio;
    if (!MakeWindow(error)) return false;

    Application& app = engine.application();
    app.headless = false;
    alive_ = std::make_shared<SdlFrontEnd*>(this);
    std::weak_ptr<SdlFrontEnd*> alive = alive_;
    app.captureScreenshot = [alive, &engine](const std::string& path, std::string* err) {
        auto self = alive.lock();
        if (!self) {
            if (err) *err = "the window is closed";
            return false;
        }
        return (*self)->Screenshot(engine, path, err);
    };
    // The clipboard lives as long as the video subsystem; after the window goes a copy simply fails.
    app.setClipboardText = [alive](const std::string& text) {
        return alive.lock() && SDL_SetClipboardText(text.c_str()) == 0;
    };
    app.clipboardText = [alive]() -> std::optional<std::string> {
        if (!alive.lock() || !SDL_HasClipboardText()) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        std::string copy = text;
        SDL_free(text);
        return copy;
    };
    // Sound the game starts before the device is open carries on there once it is.
    auto late = std::make_unique<LateAudioOutput>();
    LateAudioOutput& sound = *late;
    engine.SetAudioOutput(std::move(late));
    UpdateLetterbox(engine);  // the window's size; again below, once the renderer knows its output's

    // The GL takes most of the time a window needs to open (a tenth of a second under a software one), and
    // the game readies its first frame meanwhile. Until that is done only the other thread touches the engine.
    bool drawable = false;
    {
        SdlLogHeld held;
        auto ready = [&] {
            prepare();
            PaintFirstPictures(engine);
        };
        std::future<void> readying;
        try {
            if (prepare) readying = std::async(std::launch::async, ready);
        } catch (const std::system_error&) {
            // no thread to be had: readied after the renderer, on this one
        }
        drawable = MakeRenderer(error);
        if (readying.valid())
            readying.get();
        else if (prepare)
            ready();
    }
    if (!drawable) return false;
    sound.Attach(audio.Finish(engine.log()));
    SDL_SetEventFilter(&SdlFrontEnd::FilterEvent, this);
    UpdateLetterbox(engine);
    startCounter_ = lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlFrontEnd::MakeWindow(std::string* error) {
    int w = settings_.width, h = settings_.height;
    SDL_Rect usable;
    // A screen lower than the window (a laptop's) gets a smaller window of the same shape.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        h = usable.h * 9 / 10;
        w = h * Letterbox::kAspectWidth / Letterbox::kAspectHeight;
    }
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window_) {
        *error = std::string("the window could not open: ") + SDL_GetError();
        return false;
    }
    windowId_ = SDL_GetWindowID(window_);
    SDL_SetWindowMinimumSize(window_, 180, 320);
    return true;
}

bool SdlFrontEnd::MakeRenderer(std::string* error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        *error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        rendererName_ = info.name ? info.name : "";
    }
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, settings_.fonts);
    // A GL draws a sky of a few triangles faster than it copies in a layer holding it; SDL's own software
    // renderer copies faster than it fills triangles, and layers any still backdrop.
    if (info.flags & SDL_RENDERER_ACCELERATED) drawer_->SetStillLayerMinimum(kLayerMinimumTriangles);
    return true;
}

// On the thread that readied the game: the pictures its first frame shows are painted there, side by side,
// so that the first present only uploads them. Those inside a clip are left to the renderer, which knows
// what the clip lets show.
void SdlFrontEnd::PaintFirstPictures(Engine& engine) {
    const Application& app = engine.application();
    BuildFrame(frames_, engine, app.screenWidth, app.screenHeight, frame_);
    std::vector<const Texture*> pictures;
    int clips = 0;
    for (const DrawCommand& c : frame_.commands) {
        if (c.kind == DrawCommand::Kind::ClipBegin)
            ++clips;
        else if (c.kind == DrawCommand::Kind::ClipEnd)
            clips = std::max(0, clips - 1);
        else if (c.kind == DrawCommand::Kind::Triangles && clips == 0 && c.triangles.texture)
            pictures.push_back(c.triangles.texture.get());
    }
    Texture::PaintTogether(std::move(pictures));
}

void SdlFrontEnd::UpdateLetterbox(Engine& engine) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return;  // a minimised window may have no size; the game keeps the last one
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
        ow = ww;
        oh = wh;
    }
    Letterbox box = Letterbox::Fit(ww, wh, ow, oh);
    {
        std::lock_guard<std::mutex> lock(mapperLock_);
        mapper_.SetLetterbox(box);
    }
    engine.application().screenWidth = box.width;
    engine.application().screenHeight = box.height;
}

// Runs on whichever thread sent the event (a phone's system thread, for the background events): it only
// records what arrived. The engine hears of it in the next PumpEvents, on the main thread.
int SdlFrontEnd::FilterEvent(void* data, SDL_Event* event) {
    auto* self = static_cast<SdlFrontEnd*>(data);
    if (!EventMapper::IsBackgroundEvent(*event)) return 1;
    std::optional<MappedEvent> m;
    {
        std::lock_guard<std::mutex> lock(self->mapperLock_);
        m = self->mapper_.Map(*event);
    }
    if (m) self->Record(m->kind);
    return 0;  // handled here, before the system's call returns; the queue need not carry it
}

void SdlFrontEnd::Record(MappedEvent::Kind kind) {
    if (kind == MappedEvent::Kind::Close) closing_ = true;
    if (kind == MappedEvent::Kind::Pause || kind == MappedEvent::Kind::Resume) ++lifecycleChanges_;
}

// The mapper only ever reports a change (pause, resume, pause, ...), so the number of changes since the last
// delivery says where the game must end up. Two or more that cancel out are still delivered as one pause and
// one resume: the game saves on the pause, and a phone that went away and came back may not come back next
// time.
void SdlFrontEnd::DeliverLifecycle(Engine& engine) {
    const unsigned changes = lifecycleChanges_.exchange(0);
    if (changes == 0) return;
    if (changes % 2 == 0) {
        engine.SendApplicationPause(!deliveredPaused_);
        engine.SendApplicationPause(deliveredPaused_);
        return;
    }
    deliveredPaused_ = !deliveredPaused_;
    engine.SendApplicationPause(deliveredPaused_);
}

bool SdlFrontEnd::WindowLost(Engine& engine) {
    if (!lost_ && window_ && SDL_GetWindowFromID(windowId_) != window_) {
        lost_ = true;
        engine.log().Error("the window is gone");
    }
    return lost_;
}

bool SdlFrontEnd::PumpEvents(Engine& engine) {
    if (!window_ || WindowLost(engine)) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
            redraw_ = true;
        std::optional<MappedEvent> m;
        {
            std::lock_guard<std::mutex> lock(mapperLock_);
            m = mapper_.Map(e);
        }
        if (!m) continue;
        stillFrames_ = 0;
        lastInputCounter_ = SDL_GetPerformanceCounter();
        lastInput_ = SDL_GetPerformanceCounter();
        switch (m->kind) {
            case MappedEvent::Kind::Close:
            case MappedEvent::Kind::Pause:
            case MappedEvent::Kind::Resume:
                Record(m->kind);
                break;
            case MappedEvent::Kind::Resize:
                UpdateLetterbox(engine);
                break;
            case MappedEvent::Kind::Key:
                KeyDown(engine, m->key);
                break;
            default:
                ApplyToEngine(*m, engine);
        }
    }
    DeliverLifecycle(engine);
    TakeRequestedScreenshot(engine);
    return !closing_ && !WindowLost(engine);
}

int SdlFrontEnd::FrameRate(Engine& engine) const {
    int fps = engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : refreshRate_;
    if (window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)))
        fps = std::min(fps, kBackgroundFrameRate);
    const int idleRate = engine.application().idleFrameRate;
    if (idleRate > 0) {
        const uint64_t since = lastInputCounter_ ? lastInputCounter_ : startCounter_;
        const double idle = double(SDL_GetPerformanceCounter() - since) / double(SDL_GetPerformanceFrequency());
        if (idle >= Application::kIdleSeconds) fps = fps > 0 ? std::min(fps, idleRate) : idleRate;
    }
    return fps;
}

float SdlFrontEnd::NextFrameDelta(Engine& engine) {
    // A press or a key that reached the game by another way than the window's events (a script's taps) is
    // the player's doing all the same: the frames go at full speed, as after a touch.
    const InputState& input = engine.input();
    if (input.pointerPressed || input.pointerReleased || !input.keysPressed.empty()) {
        stillFrames_ = 0;
        lastInput_ = lastInputCounter_ = SDL_GetPerformanceCounter();
    }
    const double freq = double(SDL_GetPerformanceFrequency());
    int fps = FrameRate(engine);
    // Until a frame has been shown there is nothing to pace: the first picture comes as soon as it is ready.
    if (fps > 0 && presentedOnce_) {
        // Frames are due a period apart, counted from when the last one was due rather than from when it
        // ended: the waits' rounding and the early wake-up left for a present that waits for the display then
        // do not add up to more frames than the rate where the present does not wait (a virtual display, some
        // drivers). A frame more than a period late starts the count again.
        const uint64_t period = uint64_t(freq / fps);
        const uint64_t now = SDL_GetPerformanceCounter();
        if (dueCounter_ == 0 || now > dueCounter_ + period) dueCounter_ = now;
        const double wait = double(int64_t(dueCounter_ - now)) / freq - (vsync_ ? kVsyncSlackSeconds : 0.0);
        if (wait > 0.001) SDL_Delay(Uint32(wait * 1000.0));
        dueCounter_ += period;
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = double(now - lastCounter_) / freq;
    lastCounter_ = now;
    engine.time().realtimeSinceStartup = double(now - startCounter_) / freq;
    return float(std::clamp(dt, 0.0, double(settings_.maxFrameSeconds)));
}

void SdlFrontEnd::Present(Engine& engine) {
    if (!drawer_ || WindowLost(engine) || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)))
        return;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
        // The renderer lost its window or device: the next pump ends the run, which saves.
        lost_ = true;
        engine.log().Error(std::string("the window can no longer be drawn: ") + SDL_GetError());
        return;
    }
    if (!redraw_ && stillFrames_ >= kStillFramesBeforeResting && ++skipped_ < kRestingLookEvery) return;
    // Only scenery has moved of late, and its next turn has not come: nothing to build yet.
    if (!redraw_ && ambientOnly_ && stillFrames_ > 0 &&
        double(SDL_GetPerformanceCounter() - shownAt_) / double(SDL_GetPerformanceFrequency()) < kAmbientRedrawSeconds)
        return;
    skipped_ = 0;
    const Letterbox& box = mapper_.letterbox();
    BuildFrame(frames_, engine, box.width, box.height, frame_);
    // A still scene (an idle egg) would otherwise be rasterised sixty times a second for nothing, which a
    // software renderer pays for with most of a core.
    if (!redraw_ && SameFrame(frame_, shown_)) {
        ++stillFrames_;
        return;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    const bool idle = double(now - lastInput_) / freq >= kIdleAfterInputSeconds;
    const bool ambient = !redraw_ && idle && SameButTheWorld(shown_, frame_);
    ambientOnly_ = ambient;
    if (ambient && double(now - shownAt_) / freq < kAmbientRedrawSeconds) {
        ++stillFrames_;  // resting as well: scenery that only creeps need not be built every frame either
        return;
    }
    stillFrames_ = ambient ? stillFrames_ + 1 : 0;
    drawer_->Render(frame_, SDL_Rect{box.x, box.y, box.width, box.height});
    SDL_RenderPresent(renderer_);
    std::swap(frame_, shown_);
    redraw_ = false;
    shownAt_ = now;
    if (++presented_ % kTrimEveryFrames == kFirstTrimAfterFrames) GiveBackFreedMemory();
    if (!presentedOnce_) {
        presentedOnce_ = true;
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart);
        engine.log().Info("first frame presented after " + std::to_string(ms.count()) + " ms (" + rendererName_ +
                          " renderer)");
    }
}

bool SdlFrontEnd::Screenshot(Engine& engine, const std::string& path, std::string* error) {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(settings_.fonts);
    const Application& app = engine.application();
    BuildFrame(frames_, engine, app.screenWidth, app.screenHeight, frame_);
    return offscreen_->RenderToPng(frame_, path, error);
}

}  // namespace engine
