#pragma once
// The game's font, opened per pixel size and style on first use and kept while it is used.
#include <cstdint>
#include <list>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontSettings {
    std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The defaults, with DRAGONEGG_FONT (and DRAGONEGG_FONT_BOLD) taking their place when set.
    // A regular font given without a bold one is emboldened by the rasteriser.
    static FontSettings FromEnvironment();
};

struct FontKey {
    int size = 16;  // pixels
    bool bold = false;
    bool italic = false;
    bool operator==(const FontKey&) const = default;
};

class FontCache {
public:
    // Fonts of this many sizes and styles stay open (each holds a couple of hundred kilobytes of tables and
    // caches): the interface uses about nine at once, and a label whose size animates would otherwise open one
    // a frame; the sizes it passed through need not stay.
    static constexpr size_t kOpenFonts = 12;

    explicit FontCache(FontSettings settings = FontSettings::FromEnvironment());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for this size and style; nullptr when the font file cannot be read (said once in error()).
    TTF_Font* Get(FontKey key);
    const std::string& error() const { return error_; }
    const FontSettings& settings() const { return settings_; }

private:
    struct Face {
        // The file, mapped once; fonts of every size are opened from it.
        const uint8_t* bytes = nullptr;
        size_t size = 0;
        bool loaded = false, failed = false, synthesiseBold = false;
    };
    struct Open {
        FontKey key;
        TTF_Font* font;
    };
    Face* FaceFor(bool bold);
    bool Load(Face& face, const std::string& path);

    FontSettings settings_;
    Face regular_, bold_;
    std::list<Open> open_;  // most recently used first
    std::string error_;
    bool ttfReady_ = false;
};

}  // namespace engine
