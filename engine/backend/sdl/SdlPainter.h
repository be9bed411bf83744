#pragma once
// Draws the engine's draw list, either with an accelerated SDL renderer or, on the
// CPU, with the engine's software canvas into a 32-bit surface (the offscreen
// picture, a window without a GPU). Unturned pictures are copied as rectangles;
// turned ones and radial fills become triangles at their four world corners (so
// rotation, mirroring, colour and alpha come from the geometry); masks become
// clip rectangles. The world is projected through each item's
// camera into the 16:9 picture, letterboxed in the output. Consecutive items
// with the same texture and clip go to the renderer in one call. Limits:
// axis-aligned clipping only (masks are world-aligned); raw-image repeat is
// done by splitting the quad (at most 64 tiles). Dependencies: SDL2,
// SDL2_image, SDL2_ttf.
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Viewport.h"
#include "engine/render/soft/DrawQueue.h"
#include "engine/render/soft/SoftCanvas.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

class Component;
class Image;
class Runtime;
class RawImage;
class SpriteRenderer;
class Text;

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, RenderStats& stats);
    // Draws on the CPU into `target`, a 32-bit xRGB surface that outlives the painter.
    SdlPainter(SDL_Surface* target, RenderStats& stats);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }  // null on the CPU
    // Whether a surface has the layout the CPU painter draws into.
    static bool drawableSurface(const SDL_Surface* s);
    enum class DrawMode {
        Full,     // redraw everything, complete: pictures not rasterised yet are made at once
        Whole,    // redraw everything as play does (a picture not ready yet comes from the worker)
        Changed,  // redraw everything if anything changed since the last draw, else nothing
        Partial,  // redraw only the damaged region (the target keeps its pixels between draws)
    };
    // Clears the output (bars black, picture in the main camera's background) and draws the
    // list, within the damaged region in Partial mode. False when nothing was drawn: nothing
    // changed (Changed, Partial) or the output is empty.
    // Damage: items whose picture, place, colour, clip or order changed since the last draw, and
    // what they uncovered; a new raster or upload, a resize or a new background damages it all.
    bool draw(const ui::DrawList& list, int outputWidth, int outputHeight, DrawMode mode = DrawMode::Full);
    // The rectangles the last draw that drew covered, in output pixels.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    static constexpr size_t kMaxDamageRects = 8;
    // The next draw redraws everything (the target lost its pixels).
    void invalidate();
    SdlTextureCache& textures() { return textures_; }
    void setTextureBudget(size_t bytes) { textures_.setBudget(bytes); }
    SdlTextCache& texts() { return texts_; }

private:
    struct Prepared {
        const ui::DrawItem* item;
        Quad q;
        SDL_Rect clip;
        SDL_Rect box;     // what it may cover, in output pixels
        SDL_Rect opaque;  // pixels it surely covers with full alpha (empty when none)
        uint64_t signature;
    };
    struct Mark {
        const Component* component;
        uint64_t signature;
        SDL_Rect box;
    };
    void prepare(const ui::DrawList& list, const SDL_Rect& pic);
    SDL_Rect opaqueRect(const Prepared& p) const;
    void drawRegion(const SDL_Rect& region, RGBA8 background, const SDL_Rect& pic, int64_t& drawn, int depth = 0);
    void collectDamage(const SDL_Rect& whole);
    void addDamage(const SDL_Rect& r);
    void prepareScenes();
    void drawImage(const ui::DrawItem& item, const Image& image, const Quad& q);
    void drawRawImage(const ui::DrawItem& item, const RawImage& image, const Quad& q);
    void drawSprite(const ui::DrawItem& item, const SpriteRenderer& sprite, const Quad& q);
    void drawText(const ui::DrawItem& item, const Text& text, const Quad& q);
    // The style a text drawn on `q` is rasterised in, and the scale from its picture to `q`.
    bool textStyle(const Text& text, const Quad& q, TextStyle& style, float& scale) const;
    void prepareTexts(const GameObject* g);
    void emit(const SdlPicture* picture, const Quad& q, const UnitRect& part, const UvRect& uv, RGBA8 color,
              const FillStyle& fill);
    void use(const SdlPicture* picture, const SDL_Rect& clip);
    void flush();
    void clearArea(const SDL_Rect& area, RGBA8 background, const SDL_Rect& pic, bool covered);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the CPU painter's target
    soft::Target target_;
    soft::DrawQueue queue_;  // the CPU painter's operations, drawn at the end of each draw
    RenderStats& stats_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    GeometryBuffer geometry_;
    const SdlPicture* batchPicture_ = nullptr;
    SDL_Rect batchClip_{};
    SDL_Rect batchClipPending_{};  // the clip of the item being drawn
    PixelRect picture_;
    PixelRect scenePicture_;  // the part of picture_ the scene's cameras draw into
    std::vector<TextRun> visibleRuns_;
    bool itemDrew_ = false;
    Runtime* runtime_ = nullptr;
    int sceneListener_ = 0;
    bool sceneLoaded_ = true;  // the first frame waits for its pictures like a scene load
    std::vector<Prepared> current_;
    std::vector<uint8_t> drewItem_;  // per item of current_: drawn in some region this frame
    // Texts are rasterised on the main thread: a frame in play makes at most kTextsPerFrame of
    // them, and no more once it has spent kTextSecondsPerFrame on them (a large one takes about a
    // millisecond), so a panel with many appearing at once spreads them over a few frames instead
    // of stalling one. The others are drawn (and their boxes damaged) when their turn comes.
    static constexpr int kTextsPerFrame = 2;
    static constexpr double kTextSecondsPerFrame = 0.0005;
    int textsLeft_ = 0;
    double textSeconds_ = 0;
    bool mayMakeText() const { return textsLeft_ > 0 && textSeconds_ < kTextSecondsPerFrame; }
    std::vector<const Component*> deferredTexts_, deferredNext_;
    std::vector<Mark> previous_;
    bool havePrevious_ = false;
    int previousW_ = 0, previousH_ = 0;
    uint32_t previousBackground_ = 0;
    PixelRect previousScene_;
    uint64_t previousTextureChanges_ = 0;
    std::vector<SDL_Rect> damage_;
    bool software_ = false;  // SDL's software renderer, whose textured triangles need splitting
    void init();
    // A triangle's pixel size times its texture's size stays under this (SDL 2.26 crashes on a
    // 900-pixel triangle of a 900-pixel texture; 800 by 800 is fine).
    static constexpr float kTriangleBudget = 400000;
    // The CPU painter draws a region from the topmost item that covers it with opaque pixels (a
    // game's backdrop); a large opaque item that covers only part of it (an advert's panel) splits
    // it into that part and the bands around it, so what lies under the item is skipped.
    static constexpr int kMaxSplits = 2;
};

}  // namespace engine
