#pragma once
// Texts rasterised with SDL2_ttf into one picture per distinct text, cached by
// (runs with their colours, pixel size, wrap width, style), so a text that did
// not change is never rasterised again; the alpha (fades) and, for untinted
// texts with a black outline, the colour are applied when the picture is drawn,
// so fades and colour tweens cost no rasterising either. Font: the app's
// (AppDescription::fontPath, taken when the cache is made), with an outline or a
// soft drop shadow where a text asks for one.
// Limits: left-to-right text only; no per-glyph cache (whole strings are
// cached); sizes are rounded up to a ladder and drawn scaled. Dependencies:
// SDL2, SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlTextures.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextStyle {
    int pixelSize = 32;   // rasterisation size (a ladder step)
    int wrapWidth = 0;    // pixels at that size; 0: no wrapping
    float alignX = 0.5f;  // line alignment inside the block
    float lineSpacing = 1;
    bool bold = false;
    bool outline = false;
    RGBA8 outlineColor{0, 0, 0, 255};
    bool shadow = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextPicture {
    SdlPicture picture;     // the whole picture; not made for empty text or without a font
    int padding = 0;        // outline or shadow room around the text block on each side
    bool tintable = false;  // drawn white: the text colour is applied when drawing
};

class SdlTextCache {
public:
    // With a null renderer the pictures are software-canvas images.
    SdlTextCache(SDL_Renderer* renderer, RenderStats& stats);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The picture of the runs. Without `mayRender`, a text not rasterised yet is not rasterised now
    // (its picture is empty).
    const TextPicture& get(const std::vector<TextRun>& runs, const TextStyle& style, bool mayRender = true);
    // Rasterises the runs now (a scene load) and keeps the picture until `releasePrepared`, drawn
    // or not: a panel that shows later finds its texts made.
    void prepare(const std::vector<TextRun>& runs, const TextStyle& style);
    void releasePrepared();
    void sweep(int64_t frame, int64_t idleFrames = 300);
    size_t size() const { return entries_.size(); }
    // CPU seconds spent rasterising texts so far.
    double renderSeconds() const { return renderSeconds_; }

    const std::string& fontPath() const { return fontPath_; }
    static constexpr int kMaxPixelSize = 512;
    static constexpr int kMaxPicturePixels = 4096 * 2048;  // larger texts are not drawn (logged)

private:
    struct Entry {
        std::vector<TextRun> runs;
        TextStyle style;
        TextPicture shown;
        int64_t lastUsed = 0;
        bool prepared = false;  // kept, drawn or not, until the next scene load
    };
    TTF_Font* font(int pixelSize, int outline);
    void render(Entry& e);
    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::string fontPath_;
    std::unordered_map<uint64_t, Entry> entries_;  // by hash; the entry's own copy settles collisions
    // One face without an outline and one with, set to the size each text needs: opening a face
    // parses the font file again, about a millisecond, which a panel with texts at new sizes
    // would spend in one frame.
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0, outline = 0;
    };
    Face plain_, outlined_;
    bool fontFailed_ = false;
    bool ttfStarted_ = false;
    int64_t frame_ = 0;
    double renderSeconds_ = 0;
    TextPicture empty_;
};

}  // namespace engine
