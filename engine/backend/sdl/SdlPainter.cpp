// Drawing of the draw list on an SDL renderer. See SdlPainter.h for limits.
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameStats.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Lets SDL rectangles go to the software queue, which takes its clips in its own type.
soft::Clip clipOf(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Without a camera the picture shows the camera's default background.
constexpr Color kDefaultBackground{0.53f, 0.81f, 0.98f, 1};

// The output pixels of a camera's viewport (screen points, y up) inside the picture.
PixelRect viewportPixels(const Camera* cam, const PixelRect& picture) {
    // With no camera the scene's part of the screen stands in for the viewport. Screen y runs up
    // and picture rows run down, so the top row comes from yMax. The edges are rounded, not the
    // sizes, so viewports that share an edge leave neither a gap nor an overlap. With a screen
    // height of 1000, a picture height of 1080 and a viewport from y 100 to 1000, y0 is 0 and y1
    // is 972, leaving 108 rows below it.
    const Rect v = cam ? cam->viewport() : Screen::sceneRect();
    const float sw = float(std::max(1, Screen::width())), sh = float(std::max(1, Screen::height()));
    // A viewport over the whole screen takes the picture's rectangle as it is, with no rounding
    // that could move its edges.
    if (v.x <= 0 && v.y <= 0 && v.width >= sw && v.height >= sh) return picture;
    const int x0 = picture.x + int(std::lround(v.x / sw * float(picture.w)));
    const int x1 = picture.x + int(std::lround(v.xMax() / sw * float(picture.w)));
    const int y0 = picture.y + int(std::lround((sh - v.yMax()) / sh * float(picture.h)));
    const int y1 = picture.y + int(std::lround((sh - v.y) / sh * float(picture.h)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Without a camera the centre and the orthographic size stay at the WorldView defaults and just
// the pixel rectangle is set.
WorldView viewOf(const Camera* cam, const PixelRect& picture) {
    WorldView v;
    v.picture = viewportPixels(cam, picture);
    if (cam) {
        Vec3 p = cam->transform().position();
        v.center = {p.x, p.y};
        v.orthoSize = cam->orthographicSize();
    }
    return v;
}

UvRect uvOf(const Sprite& s) {
    const Texture& t = *s.texture;
    float tw = float(std::max(1, t.width)), th = float(std::max(1, t.height));
    Rect r = s.rect;
    if (r.width <= 0 || r.height <= 0) r = {0, 0, tw, th};
    // Sprite rectangles count rows from the bottom; texture coordinates from the
    // top.
    return {r.x / tw, 1 - r.yMax() / th, r.xMax() / tw, 1 - r.y / th};
}

// A method without a case of its own becomes Full, for which emit() ignores the fill amount and
// shows the whole picture.
QuadFill fillOf(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Horizontal:
            return QuadFill::Horizontal;
        case Image::FillMethod::Vertical:
            return QuadFill::Vertical;
        case Image::FillMethod::Radial90:
            return QuadFill::Radial90;
        case Image::FillMethod::Radial180:
            return QuadFill::Radial180;
        case Image::FillMethod::Radial360:
            return QuadFill::Radial360;
        default:
            return QuadFill::Full;
    }
}

// Relies on TextAlign counting three columns to a row: the remainder picks the column and the
// quotient the row. Value 5 gives 5 % 3 = 2, so ax is 1, and 5 / 3 = 1, so ay is 0.5. Reordering
// the enum would misplace texts without any error.
void alignmentOf(TextAlign a, float& ax, float& ay) {
    int i = int(a);
    ax = float(i % 3) * 0.5f;
    ay = 1.0f - float(i / 3) * 0.5f;
}

}  // namespace

// flush() reinterprets the vertex array as soft::Vertex, so the two structs must agree in size and
// in where the colour and texture coordinates lie.
static_assert(sizeof(RenderVertex) == sizeof(soft::Vertex) && offsetof(RenderVertex, r) == offsetof(soft::Vertex, r) &&
                  offsetof(RenderVertex, u) == offsetof(soft::Vertex, u),
              "render vertices go to the software canvas as they are");

// Paints through an SDL renderer. If the renderer's info cannot be read, software_ ends up false
// and emit() leaves its triangles undivided.
SdlPainter::SdlPainter(SDL_Renderer* renderer, RenderStats& stats)
    : renderer_(renderer), stats_(stats), textures_(renderer, stats), texts_(renderer, stats) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    init();
}

// Paints straight into a surface's pixels. The null renderer is what selects the recorded,
// software path in flush(), clearArea(), emit() and drawRegion(). The pitch is in bytes and the
// canvas counts pixels, so a pitch of 7680 becomes 1920. A surface of another format is not taken
// as a target, and draw() then returns false before recording anything.
SdlPainter::SdlPainter(SDL_Surface* target, RenderStats& stats)
    : surface_(target), stats_(stats), textures_(nullptr, stats), texts_(nullptr, stats) {
    if (drawableSurface(target))
        target_ = {static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
    init();
}

// The canvas writes 32-bit pixels through a plain pointer: the surface must not need locking, must
// use four bytes per pixel and must have red, green and blue at these masks. The alpha mask is not
// tested, so formats with and without alpha pass.
bool SdlPainter::drawableSurface(const SDL_Surface* s) {
    return s && s->pixels && !SDL_MUSTLOCK(s) && s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00FF0000u &&
           s->format->Gmask == 0x0000FF00u && s->format->Bmask == 0x000000FFu;
}

// The damage list has room for one rectangle over the limit because addDamage() appends first and
// collapses the list afterwards. The scene listener captures this painter, so it has to be removed
// before the painter is gone; without a runtime nothing is subscribed.
void SdlPainter::init() {
    geometry_.vertices.reserve(4096);
    geometry_.indices.reserve(8192);
    current_.reserve(512);
    previous_.reserve(512);
    damage_.reserve(kMaxDamageRects + 1);
    if (Runtime::exists()) {
        runtime_ = &Runtime::current();
        sceneListener_ = runtime_->scenes().subscribeSceneLoaded([this](const std::string&) { prepareScenes(); });
    }
}

// The runtime may have ended or been replaced since the painter was made. The stored pointer is
// compared with the current runtime before it is used, so a stale one is not followed.
SdlPainter::~SdlPainter() {
    if (runtime_ && Runtime::exists() && &Runtime::current() == runtime_)
        runtime_->scenes().unsubscribeSceneLoaded(sceneListener_);
}

namespace {
// Walks the whole subtree without asking whether an object is active, which is how panels that are
// still hidden get their textures prepared too.
void collectPictures(const GameObject* g, SdlTextureCache& cache) {
    for (auto& c : g->components()) {
        if (auto* img = dynamic_cast<const Image*>(c.get())) {
            if (img->sprite()) cache.prepare(img->sprite()->texture);
        } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
            if (sr->sprite()) cache.prepare(sr->sprite()->texture);
        } else if (auto* raw = dynamic_cast<const RawImage*>(c.get())) {
            cache.prepare(raw->texture());
        }
    }
    for (auto& child : g->children()) collectPictures(child.get(), cache);
}
}  // namespace

void SdlPainter::prepareScenes() {
    // Every picture of the loaded scenes, shown or not yet: the worker rasterises them while the
    // load goes on, and the load's first drawn frame waits for them.
    sceneLoaded_ = true;
    // The flag above is set even when this returns, so the next draw is a complete one in either
    // case.
    if (!runtime_ || !Runtime::exists() || &Runtime::current() != runtime_) return;
    textures_.beginScene();
    runtime_->scenes().forEachRoot([this](GameObject* root) { collectPictures(root, textures_); });
    textures_.dropOtherScenes();
    // And their texts, shown or not yet (a finish panel): a big outlined title takes a couple of
    // milliseconds to make, which the frame it appears in would spend. Placed as they are now,
    // which is where a panel that is switched on shows them.
    texts_.releasePrepared();
    // Text sizes depend on the output, so texts can be prepared once a draw has set picture_;
    // before that there is no height to scale by.
    if (picture_.h > 0) runtime_->scenes().forEachRoot([this](GameObject* root) { prepareTexts(root); });
}

// A batch is a run of triangles with one picture and one clip. The old batch has to be flushed
// before either is replaced, since flush() reads both members when it draws. Pictures are compared
// by address.
void SdlPainter::use(const SdlPicture* picture, const SDL_Rect& clip) {
    if (picture == batchPicture_ && clip.x == batchClip_.x && clip.y == batchClip_.y && clip.w == batchClip_.w &&
        clip.h == batchClip_.h)
        return;
    flush();
    batchPicture_ = picture;
    batchClip_ = clip;
}

// Hands the pending triangles to the queue or to SDL and empties the batch. It must run before
// anything is drawn by another route, or the triangles would land on top of what should cover
// them.
void SdlPainter::flush() {
    if (!geometry_.indices.empty() && !renderer_) {
        queue_.triangles(clipOf(batchClip_), batchPicture_ ? &batchPicture_->image : nullptr,
                         reinterpret_cast<const soft::Vertex*>(geometry_.vertices.data()),
                         int(geometry_.vertices.size()), geometry_.indices.data(), int(geometry_.indices.size()));
    } else if (!geometry_.indices.empty()) {
        SDL_RenderSetClipRect(renderer_, &batchClip_);
        const RenderVertex* v = geometry_.vertices.data();
        constexpr int stride = int(sizeof(RenderVertex));
        // Position, colour and texture coordinates sit interleaved in one array, so all three
        // pointers step by the size of a whole vertex.
        SDL_RenderGeometryRaw(renderer_, batchPicture_ ? batchPicture_->texture : nullptr, &v->x, stride,
                              reinterpret_cast<const SDL_Color*>(&v->r), stride, &v->u, stride,
                              int(geometry_.vertices.size()), geometry_.indices.data(), int(geometry_.indices.size()),
                              int(sizeof(int)));
    }
    geometry_.clear();
}

namespace {

// The result depends on the order of the values, because the running hash is shifted into each
// step: the same values in another order give another signature.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
// Hashes the bits of the float, so the smallest change in a position or size counts as a change,
// and 0 and -0 differ.
uint64_t mixF(uint64_t h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return mix(h, bits);
}
uint64_t mixP(uint64_t h, const void* p) { return mix(h, uint64_t(reinterpret_cast<uintptr_t>(p))); }
// The version is hashed with the address, so a texture whose pixels were replaced in place, with a
// new version, still changes the signature.
uint64_t mixTexture(uint64_t h, const std::shared_ptr<Texture>& t) {
    return t ? mix(mixP(h, t.get()), t->version) : mix(h, 0);
}

// What the item's own settings put in its picture (beyond where it lies and its colour).
uint64_t contentOf(const ui::DrawItem& item) {
    // Whatever setting changes an item's look without moving or recolouring it must be mixed in
    // here. One that is left out would let collectDamage() take the item for unchanged and keep
    // its old pixels on screen.
    uint64_t h = mix(uint64_t(item.kind), 1);
    switch (item.kind) {
        case ui::DrawKind::Image: {
            auto& img = *static_cast<const Image*>(item.component);
            const auto& sp = img.sprite();
            h = mixP(h, sp.get());
            if (sp) h = mixTexture(h, sp->texture);
            // Packs four settings into one number: method 1, origin 2, clockwise and without
            // preserveAspect gives 131 + 14 + 1 = 146. The factors keep the fields apart for small
            // origins.
            h = mix(h, uint64_t(img.fillMethod) * 131 + uint64_t(img.fillOrigin) * 7 + (img.fillClockwise ? 1 : 0) +
                           (img.preserveAspect ? 2 : 0));
            h = mixF(h, img.fillAmount());
            break;
        }
        case ui::DrawKind::Text: {
            auto& tx = *static_cast<const Text*>(item.component);
            for (const TextRun& r : tx.runs()) {
                h = mix(h, std::hash<std::string>()(r.text));
                // The colour is doubled to leave the lowest bit for the tinted flag.
                h = mix(h, toRGBA8(r.color).packed() * 2 + (r.tinted ? 1 : 0));
            }
            h = mixF(h, tx.fontSize);
            h = mixF(h, tx.lineSpacing);
            // The factor 64 keeps the alignment clear of the three flag bits: alignment 4 with
            // bold and shadow gives 256 + 1 + 4 = 261.
            h = mix(h, uint64_t(tx.alignment) * 64 + (tx.bold ? 1 : 0) + (tx.outline ? 2 : 0) + (tx.shadow ? 4 : 0));
            h = mix(h, toRGBA8(tx.outlineColor).packed());
            h = mix(h, uint64_t(int64_t(tx.visibleCharacters)));
            break;
        }
        case ui::DrawKind::RawImage: {
            auto& raw = *static_cast<const RawImage*>(item.component);
            h = mixTexture(h, raw.texture());
            // The window is part of the content, so a scrolling background is redrawn even though
            // its quad stands still.
            h = mixF(mixF(mixF(mixF(h, raw.uvRect.x), raw.uvRect.y), raw.uvRect.width), raw.uvRect.height);
            break;
        }
        case ui::DrawKind::Sprite: {
            auto& sr = *static_cast<const SpriteRenderer*>(item.component);
            const auto& sp = sr.sprite();
            h = mixP(h, sp.get());
            if (sp) h = mixTexture(h, sp->texture);
            break;
        }
        default:
            break;
    }
    return h;
}

// Axis-aligned (unturned, perhaps mirrored).
bool isStraight(const Quad& q) {
    const float eps = 0.01f;
    return std::fabs(q.corner[0].x - q.corner[1].x) < eps && std::fabs(q.corner[3].x - q.corner[2].x) < eps &&
           std::fabs(q.corner[0].y - q.corner[3].y) < eps && std::fabs(q.corner[1].y - q.corner[2].y) < eps;
}

// Rectangles that merely touch do not overlap: one ending at x 10 and one starting at x 10 share
// no pixel column.
bool overlapsRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// An empty rectangle adds nothing; without these checks a zero one would stretch the result to the
// origin.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether `a` holds all of `b`.
bool covers(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && a.x <= b.x && a.y <= b.y && a.x + a.w >= b.x + b.w && a.y + a.h >= b.y + b.h;
}

// Disjoint rectangles give one with both sizes zero, which is why callers can test the width
// alone.
SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Makes the next draw() repaint everything. It is needed when the target has lost the pixels of
// the last draw, because partial drawing builds on them.
void SdlPainter::invalidate() { havePrevious_ = false; }

// Turns the draw list into current_, in drawing order, with pixel corners, clip, box, opaque area
// and signature for each item. The entries point into the list, so the list must stay unchanged
// until draw() has finished with them.
void SdlPainter::prepare(const ui::DrawList& list, const SDL_Rect& pic) {
    current_.clear();
    for (const ui::DrawItem& item : list.items) {
        // An item that has faded out completely leaves the list. Its mark from the last frame then
        // finds no match in collectDamage(), so the place where it was is repainted.
        if (item.color.a <= 0.0f) continue;
        WorldView view = viewOf(item.camera, picture_);
        Prepared p;
        p.item = &item;
        for (int i = 0; i < 4; ++i) p.q.corner[i] = view.worldToPixel(item.corners[i]);
        // Nothing a camera shows spills out of its viewport (over a banner's strip).
        p.clip = cut(pic, SDL_Rect{view.picture.x, view.picture.y, view.picture.w, view.picture.h});
        if (p.clip.w <= 0) continue;
        if (item.clipped) {
            // The clip rectangle has y up, so its top left pixel comes from yMax. Its edges are
            // rounded outwards to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21.
            Vec2 a = view.worldToPixel({item.clip.x, item.clip.yMax()});
            Vec2 c = view.worldToPixel({item.clip.xMax(), item.clip.y});
            const SDL_Rect& v = p.clip;
            int x0 = std::max(v.x, int(std::floor(a.x))), y0 = std::max(v.y, int(std::floor(a.y)));
            int x1 = std::min(v.x + v.w, int(std::ceil(c.x))), y1 = std::min(v.y + v.h, int(std::ceil(c.y)));
            if (x1 <= x0 || y1 <= y0) continue;
            p.clip = {x0, y0, x1 - x0, y1 - y0};
        }
        // The smallest upright box around all four corners, which also holds for turned and
        // mirrored quads.
        float x0 = p.q.corner[0].x, x1 = x0, y0 = p.q.corner[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, p.q.corner[i].x);
            x1 = std::max(x1, p.q.corner[i].x);
            y0 = std::min(y0, p.q.corner[i].y);
            y1 = std::max(y1, p.q.corner[i].y);
        }
        // Linear filtering bleeds a pixel; a text's picture may overflow its rectangle and carries
        // an outline or shadow, so its box is taken generously.
        float padX = 2, padY = 2;
        // A text rectangle of 200 by 40 pixels gets 2 + 100 + 16 = 118 pixels on the left and
        // right and 2 + 20 + 16 = 38 above and below. Pixels drawn outside the box would escape
        // the damage test and stay behind when the text changes.
        if (item.kind == ui::DrawKind::Text) {
            padX += (x1 - x0) * 0.5f + 16;
            padY += (y1 - y0) * 0.5f + 16;
        }
        SDL_Rect box{int(std::floor(x0 - padX)), int(std::floor(y0 - padY)), 0, 0};
        // The size is measured from the rounded corner, so both sides round outwards: 8.4 to 21.2
        // starts at 8 and is 14 wide.
        box.w = int(std::ceil(x1 + padX)) - box.x;
        box.h = int(std::ceil(y1 + padY)) - box.y;
        p.box = cut(box, p.clip);
        // opaqueRect() reads the item, the quad and the clip, so these have to be filled in first.
        p.opaque = opaqueRect(p);
        // The signature covers content, identity, place, colour and clip. The colour goes in as
        // the 8-bit value that is drawn, so a change too small to alter it causes no redraw.
        uint64_t h = mixP(contentOf(item), item.component);
        for (int i = 0; i < 4; ++i) h = mixF(mixF(h, p.q.corner[i].x), p.q.corner[i].y);
        h = mix(h, toRGBA8(item.color).packed());
        h = mix(mix(mix(mix(h, uint64_t(p.clip.x)), uint64_t(p.clip.y)), uint64_t(p.clip.w)), uint64_t(p.clip.h));
        p.signature = h;
        current_.push_back(p);
    }
    // An opaque picture over the whole picture hides everything under it (the menu's and the games'
    // stacked backgrounds): those are neither drawn nor keep their textures in use.
    // With a reserved edge the scene's own pictures hide only what else the scene shows.
    const SDL_Rect scene{scenePicture_.x, scenePicture_.y, scenePicture_.w, scenePicture_.h};
    // An opaque item over the entire picture always hides what is below. One that covers just the
    // scene does so only while nothing below it belongs to an overlay camera, because such an item
    // may show outside the scene.
    auto hidesBelow = [&](size_t i) {
        if (covers(current_[i].opaque, pic)) return true;
        if (!covers(current_[i].opaque, scene)) return false;
        for (size_t k = 0; k < i; ++k)
            if (current_[k].item->camera && current_[k].item->camera->overlay()) return false;
        return true;
    };
    // Searches from the top for the first item that hides what is below it. That item stays and
    // everything before it goes: with ten items and a hit at index 6, items 0 to 5 are erased and
    // four remain.
    for (size_t i = current_.size(); i-- > 0;) {
        if (hidesBelow(i)) {
            current_.erase(current_.begin(), current_.begin() + long(i));
            break;
        }
    }
}

SDL_Rect SdlPainter::opaqueRect(const Prepared& p) const {
    // Unturned, at full alpha, and either a plain fill or a picture known to be opaque throughout.
    const ui::DrawItem& item = *p.item;
    // Any doubt gives an empty rectangle. That merely costs drawing time, while a rectangle
    // claimed wrongly would leave out things that should show through.
    if (item.color.a < 1.0f || !isStraight(p.q)) return {};
    const Texture* tex = nullptr;
    if (item.kind == ui::DrawKind::Image) {
        auto& img = *static_cast<const Image*>(item.component);
        // A partial fill or a kept aspect ratio may leave part of the quad unpainted, so such an
        // image counts as covering nothing. An image with no sprite goes on with a null texture
        // and counts as a plain fill of its whole quad.
        if ((img.isFilled() && img.fillAmount() < 1) || img.preserveAspect) return {};
        if (img.sprite()) {
            tex = img.sprite()->texture.get();
            if (!tex) return {};
        }
    } else if (item.kind == ui::DrawKind::Sprite) {
        auto& sr = *static_cast<const SpriteRenderer*>(item.component);
        if (!sr.sprite() || !sr.sprite()->texture) return {};
        tex = sr.sprite()->texture.get();
    } else {
        // Texts and raw images are not treated as opaque.
        return {};
    }
    const Quad& q = p.q;
    const float eps = 0.01f;
    float x0 = std::min(q.corner[0].x, q.corner[2].x), x1 = std::max(q.corner[0].x, q.corner[2].x);
    float y0 = std::min(q.corner[0].y, q.corner[2].y), y1 = std::max(q.corner[0].y, q.corner[2].y);
    if (tex) {
        // A texture whose picture has not been made yet cannot be relied on to cover anything.
        const SdlPicture* pic = textures_.made(tex);
        if (!pic) return {};
        if (!pic->opaque) {
            // Only the opaque core of a whole picture, less a pixel for filtering at its edges.
            const auto& sprite = item.kind == ui::DrawKind::Image
                                     ? static_cast<const Image*>(item.component)->sprite()
                                     : static_cast<const SpriteRenderer*>(item.component)->sprite();
            const Rect& sr = sprite->rect;
            // The core is measured on the whole texture, so it says nothing direct about a sprite
            // that shows just a part of it.
            const bool whole = (sr.width <= 0 || sr.height <= 0) ||
                               (sr.x == 0 && sr.y == 0 && int(sr.width) == tex->width && int(sr.height) == tex->height);
            const soft::PixelBox& c = pic->core;
            // One pixel is dropped on each side of the core, so a core two pixels wide or high has
            // nothing left.
            if (!whole || c.w <= 2 || c.h <= 2 || pic->width <= 0 || pic->height <= 0) return {};
            const bool flipX = q.corner[3].x<q.corner[0].x, flipY = q.corner[1].y> q.corner[0].y;
            // For a picture 100 wide with a core from 10 to 90, u0 is 0.11 and u1 is 0.89; on an
            // unflipped quad from x 0 to 200 the opaque part runs from 22 to 178.
            float u0 = float(c.x + 1) / float(pic->width), u1 = float(c.x + c.w - 1) / float(pic->width);
            float v0 = float(c.y + 1) / float(pic->height), v1 = float(c.y + c.h - 1) / float(pic->height);
            // Mirroring swaps the margins: 0.2 to 0.9 becomes 0.1 to 0.8.
            if (flipX) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
            if (flipY) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
            const float w = x1 - x0, h = y1 - y0;
            // The far edge is worked out first, because both formulas need the old x0. The same
            // goes for y.
            x1 = x0 + w * u1;
            x0 = x0 + w * u0;
            y1 = y0 + h * v1;
            y0 = y0 + h * v0;
        }
    }
    // Whole pixels inside the quad (a picture covering the output exactly counts as covering it).
    SDL_Rect r{int(std::ceil(x0 - eps)), int(std::ceil(y0 - eps)), 0, 0};
    // Rounded inwards, so only fully covered pixels count: 10.2 to 19.7 starts at 11 and is 8
    // wide. A quad thinner than a pixel can give a size of zero or less, which cut() turns into an
    // empty rectangle.
    r.w = int(std::floor(x1 + eps)) - r.x;
    r.h = int(std::floor(y1 + eps)) - r.y;
    return cut(r, p.clip);
}

// Keeps the rectangles in damage_ from overlapping one another, so no pixel is repainted by two of
// them.
void SdlPainter::addDamage(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Overlapping or touching rectangles merge (and the merged one may then reach others); past a
    // handful, everything becomes one, so a busy frame does not pay per rectangle.
    SDL_Rect m = r;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i) {
            // Growing by 8 pixels also merges near neighbours. With {0,0,10,10} in the list, a new
            // {15,0,10,10} lies inside the grown edge at 18 and the two become {0,0,25,10}; one
            // that starts at x 18 stays separate.
            SDL_Rect grown{damage_[i].x - 8, damage_[i].y - 8, damage_[i].w + 16, damage_[i].h + 16};
            if (!overlapsRect(grown, m)) continue;
            m = unite(m, damage_[i]);
            // The merged rectangle may now reach entries that were already passed, so the scan
            // starts again. Each merge removes an entry, which guarantees an end.
            damage_.erase(damage_.begin() + long(i));
            merged = true;
            break;
        }
    }
    damage_.push_back(m);
    if (damage_.size() > kMaxDamageRects) {
        SDL_Rect all = damage_[0];
        for (const SDL_Rect& d : damage_) all = unite(all, d);
        damage_.assign(1, all);
    }
}

void SdlPainter::collectDamage(const SDL_Rect& whole) {
    // Pairs at the same place in both lists that show the same thing cost nothing; every other
    // item, old or new, damages its box. A pixel outside every damaged box is covered by the same
    // pictures, in the same order, as in the last frame.
    const size_t n = std::max(current_.size(), previous_.size());
    for (size_t i = 0; i < n; ++i) {
        const Prepared* c = i < current_.size() ? &current_[i] : nullptr;
        const Mark* p = i < previous_.size() ? &previous_[i] : nullptr;
        // A text put off for lack of time has the same signature as in the last frame although its
        // pixels are missing. The search in deferredTexts_ keeps damaging its box until it has
        // been drawn.
        if (c && p && c->item->component == p->component && c->signature == p->signature &&
            std::find(deferredTexts_.begin(), deferredTexts_.end(), c->item->component) == deferredTexts_.end())
            continue;
        // An item that moved damages both its new box and its old one; without the old box a copy
        // of it would stay on screen.
        if (c) addDamage(cut(c->box, whole));
        if (p) addDamage(cut(p->box, whole));
    }
}

// Works out the damage against the last frame, repaints it and returns true, or returns false when
// nothing was painted. The damage must be known before previous_ is overwritten, and the regions
// must be recorded before the queue runs.
bool SdlPainter::draw(const ui::DrawList& list, int outW, int outH, DrawMode mode) {
    const double start = threadCpuSeconds();
    stats_.drawHelperSeconds = stats_.drawWaitSeconds = 0;
    picture_ = letterbox(outW, outH);
    scenePicture_ = viewportPixels(nullptr, picture_);
    textures_.setOutputScale(float(picture_.h) / float(kReferenceHeight));
    // A whole picture (a screenshot, a test) is complete: what it misses is rasterised at once.
    const bool complete = sceneLoaded_ || mode == DrawMode::Full;
    textures_.finish(complete);
    sceneLoaded_ = false;
    // A complete frame gets as many texts as it needs. Adding render time to minus infinity leaves
    // it unchanged, so textSeconds_ does not grow during such a frame.
    textsLeft_ = complete ? std::numeric_limits<int>::max() : kTextsPerFrame;
    textSeconds_ = complete ? -std::numeric_limits<double>::infinity() : 0;
    // The texts put off in the last frame become the ones to damage now, and the other list starts
    // empty for this frame.
    deferredTexts_.swap(deferredNext_);
    deferredNext_.clear();
    SDL_Rect whole{0, 0, outW, outH};
    SDL_Rect pic{picture_.x, picture_.y, picture_.w, picture_.h};
    if (pic.w <= 0 || pic.h <= 0) return false;  // a minimised window
    // The background shows only where the scene is; beside a shrunk scene the bars are black.
    const SDL_Rect back{scenePicture_.x, scenePicture_.y, scenePicture_.w, scenePicture_.h};
    Color bg = kDefaultBackground;
    if (Camera* main = Camera::main()) bg = main->backgroundColor();
    RGBA8 b = toRGBA8(bg);

    prepare(list, pic);
    const uint64_t textureChanges = textures_.changes();
    // A new raster or upload may change any picture that uses it: then everything is damaged.
    bool all = mode == DrawMode::Full || mode == DrawMode::Whole || !havePrevious_ || outW != previousW_ ||
               outH != previousH_ || b.packed() != previousBackground_ || textureChanges != previousTextureChanges_ ||
               !(scenePicture_ == previousScene_);
    damage_.clear();
    if (all)
        damage_.push_back(whole);
    else
        collectDamage(whole);
    // In this mode an unchanged frame is still skipped, but any damage at all repaints the whole
    // output.
    if (mode == DrawMode::Changed && !damage_.empty()) damage_.assign(1, whole);
    previous_.clear();
    // The marks are copies because current_ points into the caller's draw list, which need not
    // exist in the next frame.
    for (const Prepared& p : current_) previous_.push_back(Mark{p.item->component, p.signature, p.box});
    havePrevious_ = true;
    previousW_ = outW;
    previousH_ = outH;
    previousBackground_ = b.packed();
    previousScene_ = scenePicture_;
    previousTextureChanges_ = textureChanges;
    if (damage_.empty()) {
        ++stats_.skippedFrames;
        stats_.textureBytes = int64_t(textures_.bytes());
        return false;
    }

    int64_t drawn = 0;
    if (!renderer_ && !target_.pixels) return false;
    // An item may be drawn in several regions; these flags make it count once in the statistics.
    drewItem_.assign(current_.size(), 0);
    for (const SDL_Rect& damage : damage_) drawRegion(damage, b, back, drawn);
    if (renderer_) {
        // The clip is state of the renderer and would otherwise cut whatever is drawn on it next.
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        // Everything is recorded: now the canvas draws it, a heavy frame on two threads.
        const soft::DrawQueue::Cost cost = queue_.run(target_, threadCpuSeconds() - start);
        stats_.drawHelperSeconds = cost.helperSeconds;
        // The wait is taken as the helper's time beyond cost.seconds: 3 ms against 2 ms gives 1
        // ms, and a helper that finished sooner gives 0 instead of a negative time.
        stats_.drawWaitSeconds = std::max(0.0, cost.helperSeconds - cost.seconds);
    }
    stats_.items = drawn;
    ++stats_.frames;
    // Idle time counts in drawn frames, so a picture drawn only for screenshots keeps its caches.
    textures_.sweep(stats_.frames);
    texts_.sweep(stats_.frames);
    // What changed during the draw (a raster made for a miss, an upload) is in this picture already.
    previousTextureChanges_ = textures_.changes();
    return true;
}

// Axis-aligned pictures (most of them) are copied as rectangles: the software renderer blits
// those many times faster than it fills triangles. Turned ones and radial fills become geometry.
void SdlPainter::drawRegion(const SDL_Rect& region, RGBA8 b, const SDL_Rect& pic, int64_t& drawn, int depth) {
    // Index of the lowest item that needs drawing; it stays 0 on an SDL renderer, which paints all
    // items that reach the region.
    size_t first = 0;
    bool covered = false;
    if (!renderer_) {
        const int64_t area = int64_t(region.w) * region.h;
        // Searches from the top, so the first item whose opaque area covers the region allows the
        // most below it to be skipped.
        for (size_t i = current_.size(); i-- > 0;) {
            const SDL_Rect& o = current_[i].opaque;
            if (covers(o, region)) {
                first = i;
                covered = true;
                break;
            }
            SDL_Rect inner = cut(o, region);
            // Splitting is done when the opaque part fills at least a quarter of the region. In a
            // 100 by 100 region, a 60 by 50 part at (20, 10) counts 3000 * 4 = 12000 against 10000
            // and splits it. The depth limit bounds the recursion, which could otherwise go on
            // splitting around item after item.
            if (depth < kMaxSplits && int64_t(inner.w) * inner.h * 4 >= area) {
                // The part it covers, then the bands above, below, left and right of it.
                const int x1 = region.x + region.w, y1 = region.y + region.h;
                const int ix1 = inner.x + inner.w, iy1 = inner.y + inner.h;
                // The five parts tile the region without overlap, so no translucent item is
                // blended twice on a pixel. In the example they are 60 by 50, 100 by 10, 100 by
                // 40, 20 by 50 and 20 by 50, together the full 10000 pixels.
                const SDL_Rect parts[] = {inner,
                                          {region.x, region.y, region.w, inner.y - region.y},
                                          {region.x, iy1, region.w, y1 - iy1},
                                          {region.x, inner.y, inner.x - region.x, inner.h},
                                          {ix1, inner.y, x1 - ix1, inner.h}};
                for (const SDL_Rect& part : parts)
                    if (part.w > 0 && part.h > 0) drawRegion(part, b, pic, drawn, depth + 1);
                // The parts have cleared and painted the region between them; going on would paint
                // it a second time.
                return;
            }
        }
    }
    clearArea(region, b, pic, covered);
    // Each region starts with a batch of its own, so no clip or picture is carried over from the
    // region before.
    batchPicture_ = nullptr;
    batchClip_ = region;
    geometry_.clear();
    for (size_t i = first; i < current_.size(); ++i) {
        const Prepared& p = current_[i];
        if (!overlapsRect(p.box, region)) continue;
        // Keeps the item inside the region. Outside it the old pixels already hold this item, and
        // blending it there again would make a translucent one look denser.
        SDL_Rect clip = cut(p.clip, region);
        if (clip.w <= 0) continue;
        const ui::DrawItem& item = *p.item;
        itemDrew_ = false;
        // This clip only waits here. The triangles already batched still need the old one, so
        // emit() puts it in force when it has something to draw.
        batchClipPending_ = clip;
        if (item.kind == ui::DrawKind::Image)
            drawImage(item, *static_cast<const Image*>(item.component), p.q);
        else if (item.kind == ui::DrawKind::Text)
            drawText(item, *static_cast<const Text*>(item.component), p.q);
        else if (item.kind == ui::DrawKind::RawImage)
            drawRawImage(item, *static_cast<const RawImage*>(item.component), p.q);
        else if (item.kind == ui::DrawKind::Sprite)
            drawSprite(item, *static_cast<const SpriteRenderer*>(item.component), p.q);
        if (itemDrew_ && !drewItem_[i]) {
            drewItem_[i] = 1;
            ++drawn;
        }
    }
    // The last triangles have to go out while the batch still has this region's clip.
    flush();
}

void SdlPainter::clearArea(const SDL_Rect& damage, RGBA8 b, const SDL_Rect& pic, bool covered) {
    // Bars black, the picture in the background colour; nothing where an opaque picture covers it.
    if (covered) return;
    SDL_Rect back = cut(pic, damage);
    if (!renderer_) {
        // The black fill is needed only where the region reaches beyond the scene; otherwise the
        // background covers it entirely.
        if (back.w != damage.w || back.h != damage.h) queue_.clear(clipOf(damage), 0, 0, 0);
        if (back.w > 0) queue_.clear(clipOf(back), b.r, b.g, b.b);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &damage);
    // Without blending the fills replace the old pixels, whatever they were.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &damage);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    if (back.w > 0) SDL_RenderFillRect(renderer_, &back);
    // Later plain fills in emit() carry an alpha and depend on blending being on again.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws `part` of the quad, given in fractions with t running up, with the texture window `uv`.
// Turned quads and partial radial fills join the triangle batch; the rest are drawn at once as
// rectangles, after a flush that keeps the order. A null picture means a plain colour.
void SdlPainter::emit(const SdlPicture* t, const Quad& q, const UnitRect& part, const UvRect& uv, RGBA8 c,
                      const FillStyle& fill) {
    bool straight = isStraight(q);
    bool radial =
        fill.method == QuadFill::Radial90 || fill.method == QuadFill::Radial180 || fill.method == QuadFill::Radial360;
    if (!straight || (radial && fill.amount < 1)) {
        // An earlier rectangle copy may have left this texture with blending off.
        if (t && t->texture) SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);  // triangle edges blend
        use(t, batchClipPending_);
        // Remembers where this quad's triangles begin, so that clipping and subdividing leave
        // those already in the batch alone.
        const size_t first = geometry_.indices.size();
        if (geometry_.appendQuad(q, part, uv, c, fill) > 0) {
            const SDL_Rect& k = batchClipPending_;
            // The CPU canvas clips by itself.
            if (renderer_) geometry_.clipTo(first, float(k.x), float(k.y), float(k.x + k.w), float(k.y + k.h));
            // SDL's software renderer gets smaller triangles; the larger the texture, the smaller
            // the limit passed for them.
            if (software_ && t) geometry_.subdivide(first, kTriangleBudget / float(std::max({t->width, t->height, 1})));
            itemDrew_ = true;
        }
        return;
    }
    // The shown share of the picture, in its own fractions.
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1, a = clamp01(fill.amount);
    // With an amount of 0.3, origin 1 shows fractions 0.7 to 1 and any other origin shows 0 to
    // 0.3. Vertical fills do the same along t.
    if (fill.method == QuadFill::Horizontal && a < 1) {
        if (fill.origin == 1)
            s0 = 1 - a;
        else
            s1 = a;
    } else if (fill.method == QuadFill::Vertical && a < 1) {
        if (fill.origin == 1)
            t0 = 1 - a;
        else
            t1 = a;
    }
    // A fill amount of 0 ends here with nothing drawn.
    if (s1 <= s0 || t1 <= t0) return;
    // The shown share lies within the part: a part from 0.25 to 0.75 with s1 = 0.3 ends at 0.25 +
    // 0.5 * 0.3 = 0.4. On a mirrored quad p1 may lie left of p0 or below it, which the minimum and
    // the absolute size below allow for.
    Vec2 p0 = q.at(part.s0 + (part.s1 - part.s0) * s0, part.t0 + (part.t1 - part.t0) * t0);
    Vec2 p1 = q.at(part.s0 + (part.s1 - part.s0) * s1, part.t0 + (part.t1 - part.t0) * t1);
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    // Triangles still waiting belong under this rectangle, so they go out first and with their own
    // clip.
    flush();
    batchClip_ = batchClipPending_;
    itemDrew_ = true;
    if (!t && !renderer_) {
        queue_.fill(clipOf(batchClip_), dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, {c.r, c.g, c.b, c.a});
        return;
    }
    if (!t) {
        SDL_RenderSetClipRect(renderer_, &batchClip_);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const int tw = t->width, th = t->height;
    // The texture window is cut by the same shares as the quad, so a fill crops the picture
    // instead of squeezing it. With v0 = 0, v1 = 1 and t1 = 0.25, vTop is 0.75 and vBottom is 1:
    // the lowest quarter.
    float u0 = uv.u0 + (uv.u1 - uv.u0) * s0, u1 = uv.u0 + (uv.u1 - uv.u0) * s1;
    float vTop = uv.v1 + (uv.v0 - uv.v1) * t1, vBottom = uv.v1 + (uv.v0 - uv.v1) * t0;
    int flip = SDL_FLIP_NONE;
    // A mirrored quad and a reversed texture window cancel each other out, so the picture is
    // flipped only when exactly one of them is reversed.
    if ((p1.x < p0.x) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p1.y > p0.y) != (vTop > vBottom)) flip |= SDL_FLIP_VERTICAL;  // pixel y runs down
    // The source rectangle is put in ascending order; its direction is already kept in the flip
    // flags.
    float sx0 = std::min(u0, u1) * float(tw), sx1 = std::max(u0, u1) * float(tw);
    float sy0 = std::min(vTop, vBottom) * float(th), sy1 = std::max(vTop, vBottom) * float(th);
    if (!renderer_) {
        if (sx1 <= sx0 || sy1 <= sy0) return;
        queue_.copy(clipOf(batchClip_), t->image, sx0, sy0, sx1, sy1, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h,
                    flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL, {c.r, c.g, c.b, c.a},
                    !(c.a == 255 && t->opaque));
        return;
    }
    // SDL takes whole source pixels here, so the window is rounded: 10.4 to 20.6 becomes x 10 and
    // width 10. A window that rounds to nothing is not drawn.
    SDL_Rect src{int(std::lround(sx0)), int(std::lround(sy0)), int(std::lround(sx1 - sx0)),
                 int(std::lround(sy1 - sy0))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Texture* tx = t->texture;
    SDL_RenderSetClipRect(renderer_, &batchClip_);
    SDL_SetTextureColorMod(tx, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tx, c.a);
    // With an opaque texture at full alpha, blending would give the same pixels as a plain copy.
    const bool copy = c.a == 255 && t->opaque;
    SDL_SetTextureBlendMode(tx, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, tx, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    // Geometry carries its colour in the vertices; leave the texture unmodulated for it.
    SDL_SetTextureColorMod(tx, 255, 255, 255);
    SDL_SetTextureAlphaMod(tx, 255);
}

void SdlPainter::drawImage(const ui::DrawItem& item, const Image& image, const Quad& q) {
    RGBA8 c = toRGBA8(item.color);
    FillStyle fill;
    if (image.isFilled()) fill = {fillOf(image.fillMethod), image.fillOrigin, image.fillClockwise, image.fillAmount()};
    UnitRect part;
    const RectTransform* rt = image.rectTransform();
    if (image.preserveAspect && rt) {
        // Turns the aspect-fitted rectangle into fractions of the full one: a 100 by 100 picture
        // centred in 200 by 100 gives s from 0.25 to 0.75 and t from 0 to 1. An empty rectangle
        // keeps the default part, which avoids dividing by zero.
        Rect r = rt->rect(), d = image.drawRect();
        if (r.width > 0 && r.height > 0)
            part = {(d.x - r.x) / r.width, (d.y - r.y) / r.height, (d.xMax() - r.x) / r.width,
                    (d.yMax() - r.y) / r.height};
    }
    const auto& sprite = image.sprite();
    // An image without a picture is a rectangle of plain colour, with its fill still applied.
    if (!sprite || !sprite->texture) {
        emit(nullptr, q, part, UvRect{}, c, fill);
        return;
    }
    float spriteW = sprite->rect.width > 0 ? sprite->rect.width : float(sprite->texture->width);
    // The cache is asked for the width of the whole texture at this scale, not that of the sprite:
    // a sprite 100 wide from a texture 400 wide, drawn over 50 pixels, needs 50 * 400 / 100 = 200.
    float drawnW = q.width() * (part.s1 - part.s0) * float(sprite->texture->width) / std::max(1.0f, spriteW);
    const SdlPicture* t = textures_.get(sprite->texture, drawnW);
    if (!t) return;
    emit(t, q, part, uvOf(*sprite), c, fill);
}

void SdlPainter::drawSprite(const ui::DrawItem& item, const SpriteRenderer& sr, const Quad& q) {
    const auto& sprite = sr.sprite();
    // Unlike an image, a sprite renderer without a picture draws nothing.
    if (!sprite || !sprite->texture) return;
    float spriteW = sprite->rect.width > 0 ? sprite->rect.width : float(sprite->texture->width);
    const SdlPicture* t =
        textures_.get(sprite->texture, q.width() * float(sprite->texture->width) / std::max(1.0f, spriteW));
    if (!t) return;
    emit(t, q, UnitRect{}, uvOf(*sprite), toRGBA8(item.color), FillStyle{});
}

void SdlPainter::drawRawImage(const ui::DrawItem& item, const RawImage& raw, const Quad& q) {
    RGBA8 c = toRGBA8(item.color);
    const auto& tex = raw.texture();
    if (!tex) {
        emit(nullptr, q, UnitRect{}, UvRect{}, c, FillStyle{});
        return;
    }
    Rect uv = raw.uvRect;
    // Both sizes are divided by further down.
    if (uv.width == 0 || uv.height == 0) return;
    // The width of one repeat on screen: 300 pixels showing three repeats ask for a picture 100
    // wide.
    const SdlPicture* t = textures_.get(tex, q.width() / std::fabs(uv.width));
    if (!t) return;
    // Repeat wrapping: one quad per texture tile the window covers.
    float x0 = std::min(uv.x, uv.xMax()), x1 = std::max(uv.x, uv.xMax());
    float y0 = std::min(uv.y, uv.yMax()), y1 = std::max(uv.y, uv.yMax());
    // The whole tiles that the window touches: from -0.5 to 1.5 these are tiles -1, 0 and 1.
    int cx0 = int(std::floor(x0)), cx1 = int(std::ceil(x1)), cy0 = int(std::floor(y0)), cy1 = int(std::ceil(y1));
    if ((cx1 - cx0) * (cy1 - cy0) > 64) {
        cx1 = cx0 + 1;
        cy1 = cy0 + 1;
    }
    for (int cy = cy0; cy < cy1; ++cy)
        for (int cx = cx0; cx < cx1; ++cx) {
            // The piece of the window inside this tile. A window 1 wide from 0.5, on a quad of 200
            // pixels, gives tile 0 the left half with u from 0.5 to 1 and tile 1 the right half
            // with u from 0 to 0.5.
            float a0 = std::max(x0, float(cx)), a1 = std::min(x1, float(cx + 1));
            float b0 = std::max(y0, float(cy)), b1 = std::min(y1, float(cy + 1));
            if (a1 <= a0 || b1 <= b0) continue;
            // Fractions of the window, mirrored when the window runs backwards.
            auto fx = [&](float v) { return uv.width > 0 ? (v - uv.x) / uv.width : (uv.x - v) / -uv.width; };
            auto fy = [&](float v) { return uv.height > 0 ? (v - uv.y) / uv.height : (uv.y - v) / -uv.height; };
            UnitRect part{std::min(fx(a0), fx(a1)), std::min(fy(b0), fy(b1)), std::max(fx(a0), fx(a1)),
                          std::max(fy(b0), fy(b1))};
            float u0 = a0 - float(cx), u1 = a1 - float(cx);
            // The part was sorted into ascending order, so the mirroring of a backward window has
            // to be carried by the texture coordinates.
            if (uv.width < 0) std::swap(u0, u1);
            float vb = b0 - float(cy), vt = b1 - float(cy);
            if (uv.height < 0) std::swap(vb, vt);
            emit(t, q, part, UvRect{u0, 1 - vt, u1, 1 - vb}, c, FillStyle{});
        }
}

// Works out the raster settings of a text and the factor from raster pixels to output pixels;
// false when there is nothing worth drawing. prepareTexts() and drawText() both go through here,
// so a text prepared at load is asked for later with the same style.
bool SdlPainter::textStyle(const Text& text, const Quad& q, TextStyle& st, float& scale) const {
    const RectTransform* rt = text.rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    float qw = q.width(), qh = q.height();
    if (qw < 1 || qh < 1 || r.width <= 0 || r.height <= 0) return false;
    float perUnit = qh / r.height;  // output pixels per canvas unit
    float actual = text.fontSize * perUnit;
    if (actual < 1) return false;
    // Huge texts (a scale tween far past the screen) are rasterised at a bounded size and scaled.
    st.pixelSize = std::min(sizeBucket(actual), SdlTextCache::kMaxPixelSize);
    // A font size of 40 in a rectangle 100 high shown over 150 pixels makes 60 pixels; should
    // pixelSize come out as 64, the scale is 0.9375. A quad 300 wide then wraps at 300 / 0.9375 =
    // 320 raster pixels.
    scale = actual / float(st.pixelSize);
    // Rounded, not cut: a text prepared at load and drawn later works it out from other corners.
    st.wrapWidth = int(std::lround(qw / scale));
    float ax, ay;
    alignmentOf(text.alignment, ax, ay);
    st.alignX = ax;
    st.lineSpacing = text.lineSpacing;
    st.bold = text.bold;
    st.outline = text.outline;
    st.outlineColor = toRGBA8(text.outlineColor);
    st.shadow = text.shadow;
    return true;
}

void SdlPainter::prepareTexts(const GameObject* g) {
    for (auto& c : g->components()) {
        const auto* text = dynamic_cast<const Text*>(c.get());
        // A text that is being revealed shows a changing share of its characters, so a picture of
        // the full text would not serve it.
        if (!text || text->visibleCharacters >= 0 || !text->rectTransform()) continue;
        Canvas* canvas = g->getComponentInParent<Canvas>(true);
        if (canvas) canvas = canvas->rootCanvas();
        // The root canvas decides the camera; a text under no canvas is seen by the main camera.
        const WorldView view = viewOf(canvas ? canvas->camera() : Camera::main(), picture_);
        Vec2 corners[4];
        text->rectTransform()->worldCorners(corners);
        Quad q;
        for (int i = 0; i < 4; ++i) q.corner[i] = view.worldToPixel(corners[i]);
        TextStyle st;
        float scale = 1;
        if (textStyle(*text, q, st, scale)) texts_.prepare(text->runs(), st);
    }
    for (auto& child : g->children()) prepareTexts(child.get());
}

void SdlPainter::drawText(const ui::DrawItem& item, const Text& text, const Quad& q) {
    TextStyle st;
    float scale = 1;
    if (!textStyle(text, q, st, scale)) return;
    const float qw = q.width(), qh = q.height();
    float ax, ay;
    alignmentOf(text.alignment, ax, ay);
    const std::vector<TextRun>* runs = &text.runs();
    // The revealed runs are written to a member, which keeps its storage from one text to the
    // next.
    if (text.visibleCharacters >= 0) {
        text.visibleRuns(visibleRuns_);
        runs = &visibleRuns_;
    }
    // The render count before and after tells whether get() had to make a picture; only then is
    // the text charged to this frame's allowance.
    const uint64_t rendersBefore = uint64_t(stats_.textRenders);
    const double before = texts_.renderSeconds();
    const TextPicture& pic = texts_.get(*runs, st, mayMakeText());
    if (uint64_t(stats_.textRenders) != rendersBefore) {
        --textsLeft_;
        textSeconds_ += texts_.renderSeconds() - before;
    }
    if (!pic.picture.made) {
        // Noted so that the next frame damages its box and tries again. A text can come up in
        // several regions of one frame, hence the search before adding it.
        if (!mayMakeText() && std::find(deferredNext_.begin(), deferredNext_.end(), &text) == deferredNext_.end())
            deferredNext_.push_back(&text);
        return;
    }
    // The size of the text alone, without the padding, in output pixels: a picture 330 wide with
    // padding 5 at scale 0.9375 is 320 * 0.9375 = 300.
    float cw = float(pic.picture.width - 2 * pic.padding) * scale,
          ch = float(pic.picture.height - 2 * pic.padding) * scale;
    UnitRect part = alignedPart(qw, qh, cw, ch, ax, ay);
    float px = float(pic.padding) * scale / qw, py = float(pic.padding) * scale / qh;
    // The text is aligned without its padding, then the part is widened by it, so the padding may
    // reach outside the quad and the letters stay where the alignment puts them.
    part.s0 -= px;
    part.s1 += px;
    part.t0 -= py;
    part.t1 += py;
    RGBA8 c = toRGBA8(item.color);
    // A picture that cannot be tinted keeps its own colours and takes just the alpha of the item,
    // so it can still fade.
    if (!pic.tintable) c.r = c.g = c.b = 255;
    emit(&pic.picture, q, part, UvRect{}, c, FillStyle{});
}

}  // namespace engine
