/*
 * Makes the front end that a run is stepped on, and can write the game's sounds to disk without
 * one. The build decides what is on offer: with SDL, the window and the headless capture draw from
 * the same frame source; without it, only a headless run is possible. MakeFrontEnd hands its
 * failure back as text, while ExportSounds prints its own and returns an exit code.
 */
#include "app/FrontEnds.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/engine/audio/Wav.h"
#include "scenes/sounds/GameSounds.h"
#if DRAGONEGG_HAVE_SDL
#include "platform/backend/sdl/Offscreen.h"
#include "platform/backend/sdl/SdlFrontEnd.h"
#if __has_include("platform/engine/render/FrameBuilder.h")
#include "platform/engine/render/FrameBuilder.h"
// Set only when the header is there, so GameFrames compiles either way.
#define DRAGONEGG_HAVE_FRAME_BUILDER 1
#endif
#endif

namespace app {

#if DRAGONEGG_HAVE_SDL
namespace {
// What the window and the screenshots show: the engine's frame.
engine::FrameSource GameFrames() {
#if DRAGONEGG_HAVE_FRAME_BUILDER
    return [](engine::Engine& e, int w, int h, engine::DrawList& out) { engine::BuildDrawList(e, w, h, out); };
#else
    return nullptr;  // no frame builder in this build yet: frames are the clear colour only
#endif
}
}  // namespace
#endif

std::unique_ptr<engine::FrontEnd> MakeFrontEnd(const Options& options, std::string* error) {
#if DRAGONEGG_HAVE_SDL
    if (options.headless) return std::make_unique<engine::HeadlessFrontEnd>(engine::MakeOffscreenCapture(GameFrames()));
    return std::make_unique<engine::SdlFrontEnd>(GameFrames());
#else
    // Here the headless front end is made without a capture. The failure path below writes through
    // error unchecked, so it must not be null.
    if (options.headless) return std::make_unique<engine::HeadlessFrontEnd>();
    *error = "this build has no window front end; run with --headless";
    return nullptr;
#endif
}

int ExportSounds(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "dragonegg: --export-sounds: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const engine::AudioClipPtr& clip : scenes::MakeGameSounds()) {
        // The clip's name becomes the file name, so two clips of one name would share a path.
        const std::string path = (std::filesystem::path(dir) / (clip->name + ".wav")).string();
        std::string error;
        // The first failure ends the export; files written before it stay.
        if (!engine::WriteWav(*clip, path, &error)) {
            std::fprintf(stderr, "dragonegg: --export-sounds: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
