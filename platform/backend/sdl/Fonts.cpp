/*
 * Hands out fonts by size and style from a short list kept in order of use. A miss picks the
 * regular or bold face, maps its file on first need, and opens the font straight from those bytes.
 * Open fonts go on reading the mapping, so it has to stay until the last of them is closed.
 */
#include "platform/backend/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

FontSettings FontSettings::FromEnvironment() {
    FontSettings s;
    const char* regular = std::getenv("DRAGONEGG_FONT");
    const char* bold = std::getenv("DRAGONEGG_FONT_BOLD");
    if (regular && *regular) {
        s.regularPath = regular;
        s.boldPath = bold && *bold ? bold : "";
    } else if (bold && *bold) {
        s.boldPath = bold;
    }
    return s;
}

FontCache::FontCache(FontSettings settings) : settings_(std::move(settings)) {
    // TTF_Init counts its callers, so every cache can start and stop it independently.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) error_ = std::string("the font rasteriser could not start: ") + TTF_GetError();
}

FontCache::~FontCache() {
    // The order matters: fonts are closed while the library still runs and their bytes are still
    // mapped, and the files are unmapped last.
    for (Open& o : open_) TTF_CloseFont(o.font);
    if (ttfReady_) TTF_Quit();
    for (Face* face : {&regular_, &bold_})
        if (face->bytes) munmap(const_cast<uint8_t*>(face->bytes), face->size);
}

bool FontCache::Load(Face& face, const std::string& path) {
    // Set before the attempt, so a missing file is tried once and not again at each request.
    face.loaded = true;
    // Mapped rather than read: of a font file only the pages of the tables and glyphs in use are ever brought
    // into memory, and they are the system's to drop and read again, not the game's.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
        void* mapped = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            face.bytes = static_cast<const uint8_t*>(mapped);
            face.size = size_t(st.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) close(fd);
    face.failed = !face.bytes;
    if (face.failed && error_.empty()) error_ = "font not found: " + path;
    return !face.failed;
}

FontCache::Face* FontCache::FaceFor(bool bold) {
    if (bold) {
        if (!bold_.loaded) {
            if (settings_.boldPath.empty() || !Load(bold_, settings_.boldPath)) bold_.synthesiseBold = true;
        }
        if (!bold_.synthesiseBold) return &bold_;
    }
    if (!regular_.loaded) Load(regular_, settings_.regularPath);
    return regular_.failed ? nullptr : &regular_;
}

TTF_Font* FontCache::Get(FontKey key) {
    // Done before the search, so sizes 0 and -3 both share the entry for size 1.
    if (key.size < 1) key.size = 1;
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->key == key) {
            // Splicing moves the node to the front without copying it, and the font pointer stays
            // the same.
            open_.splice(open_.begin(), open_, it);
            return it->font;
        }
    }
    if (!ttfReady_) return nullptr;
    Face* face = FaceFor(key.bold);
    if (!face) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes, int(face->size));
    // The 1 lets the library close the stream, also when opening fails; the mapped bytes stay
    // ours.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, key.size);
    if (!font) {
        if (error_.empty()) error_ = std::string("the font could not be opened: ") + TTF_GetError();
        return nullptr;
    }
    int style = (key.italic ? TTF_STYLE_ITALIC : 0) | (key.bold && face->synthesiseBold ? TTF_STYLE_BOLD : 0);
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_.push_front({key, font});
    // The newest is at the front, so the thirteenth font pushes out the one unused for longest. A
    // pointer from Get can therefore be closed by a later Get and should be fetched anew for each
    // use.
    if (open_.size() > kOpenFonts) {
        TTF_CloseFont(open_.back().font);
        open_.pop_back();
    }
    return font;
}

}  // namespace engine
