#pragma once
// The desktop (and, in time, phone) front end: a resizable portrait window, real input, frames paced to the
// game's frame rate, sound through SDL_mixer. The game's screen keeps its 9:16 shape inside the window.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/backend/sdl/EventMapper.h"
#include "platform/backend/sdl/Fonts.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/engine/FrontEnd.h"

struct SDL_Window;

namespace engine {

class OffscreenRenderer;

struct SdlFrontEndSettings {
    int width = 540, height = 960;  // the window at start, points
    std::string title = "Dragon Egg";
    std::string screenshotKey = "F12";  // writes screenshot.png into the data directory; empty: no key
    bool vsync = true;
    // A frame is never counted as longer than this, so a stall (a dragged window, a debugger) is not a leap.
    float maxFrameSeconds = 0.1f;
    FontSettings fonts = FontSettings::FromEnvironment();
};

class SdlFrontEnd : public FrontEnd {
public:
    static constexpr const char* kNoDisplay = "no display found; run with --headless";

    explicit SdlFrontEnd(FrameSource frames, SdlFrontEndSettings settings = {});
    ~SdlFrontEnd() override;

    using FrontEnd::Open;
    bool Open(Engine& engine, const std::function<void()>& prepare, std::string* error) override;
    bool PumpEvents(Engine& engine) override;
    float NextFrameDelta(Engine& engine) override;
    void Present(Engine& engine) override;
    bool Screenshot(Engine& engine, const std::string& path, std::string* error) override;
    bool realTime() const override { return true; }

    const Letterbox& letterbox() const { return mapper_.letterbox(); }
    SDL_Window* window() const { return window_; }
    bool vsync() const { return vsync_; }
    const std::string& rendererName() const { return rendererName_; }

private:
    static int FilterEvent(void* self, SDL_Event* event);
    void Record(MappedEvent::Kind kind);
    void DeliverLifecycle(Engine& engine);
    bool WindowLost(Engine& engine);
    bool MakeWindow(std::string* error);
    bool MakeRenderer(std::string* error);
    void PaintFirstPictures(Engine& engine);
    void UpdateLetterbox(Engine& engine);
    int FrameRate(Engine& engine) const;

    FrameSource frames_;
    SdlFrontEndSettings settings_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    DrawList frame_;      // kept between frames, so that a steady scene draws without allocating
    DrawList shown_;      // the frame on the screen, to skip drawing it again while nothing moves
    bool redraw_ = true;  // the window lost or never had its picture (opened, exposed, resized)
    bool presentedOnce_ = false;
    uint64_t presented_ = 0;    // frames drawn and shown
    int stillFrames_ = 0;       // frames in a row that came out the same as the one on the screen
    int skipped_ = 0;           // frames not even built since the last look, while the scene stands still
    uint64_t lastInput_ = 0;    // when the player last did something (performance counter)
    uint64_t shownAt_ = 0;      // when the picture on the screen was drawn
    bool ambientOnly_ = false;  // the last frame built differed from the screen in the scenery alone
    EventMapper mapper_;
    std::mutex mapperLock_;  // background events may arrive on the system's thread
    std::atomic<bool> closing_ = false;
    std::atomic<unsigned> lifecycleChanges_ = 0;  // pauses and resumes recorded, not yet delivered
    bool deliveredPaused_ = false;                // what the game was last told
    bool lost_ = false;                           // the window or its renderer went away underneath
    uint32_t windowId_ = 0;
    std::shared_ptr<SdlFrontEnd*> alive_;  // what the engine's capture function holds, so it outlives no window
    bool vsync_ = false;
    std::string rendererName_;
    int refreshRate_ = 60;
    uint64_t startCounter_ = 0, lastCounter_ = 0;
    uint64_t dueCounter_ = 0;        // when the next frame is due to begin
    uint64_t lastInputCounter_ = 0;  // the last pointer or key event, for the battery saver
};

}  // namespace engine
