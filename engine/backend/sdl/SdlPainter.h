#pragma once
// Draws the engine's draw list with one SDL renderer: every item as triangles
// through SDL_RenderGeometryRaw at its four world corners (so rotation,
// mirroring, colour and alpha come from the geometry), fills cut the quad,
// masks become clip rectangles. The world is projected through each item's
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
#include "engine/ui/DrawOrder.h"

namespace engine {

class Image;
class RawImage;
class SpriteRenderer;
class Text;

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, RenderStats& stats);
    SDL_Renderer* renderer() const { return renderer_; }
    // Clears the output (bars black, picture in the main camera's background) and
    // draws the list.
    void draw(const ui::DrawList& list, int outputWidth, int outputHeight);
    SdlTextureCache& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }

private:
    void drawImage(const ui::DrawItem& item, const Image& image, const Quad& q);
    void drawRawImage(const ui::DrawItem& item, const RawImage& image, const Quad& q);
    void drawSprite(const ui::DrawItem& item, const SpriteRenderer& sprite, const Quad& q);
    void drawText(const ui::DrawItem& item, const Text& text, const Quad& q);
    void emit(SDL_Texture* texture, const Quad& q, const UnitRect& part, const UvRect& uv, RGBA8 color,
              const FillSpec& fill);
    void use(SDL_Texture* texture, const SDL_Rect& clip);
    void flush();

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    GeometryBuffer geometry_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Rect batchClip_{};
    SDL_Rect batchClipPending_{};  // the clip of the item being drawn
    PixelRect picture_;
    std::vector<TextRun> visibleRuns_;
    bool itemDrew_ = false;
};

}  // namespace engine
