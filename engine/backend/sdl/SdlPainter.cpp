// Drawing of the draw list on an SDL renderer. See SdlPainter.h for limits.
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Without a camera the picture shows the camera's default background.
constexpr Color kDefaultBackground{0.53f, 0.81f, 0.98f, 1};

WorldView viewOf(const Camera* cam, const PixelRect& picture) {
    WorldView v;
    v.picture = picture;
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

void alignmentOf(TextAlign a, float& ax, float& ay) {
    int i = int(a);
    ax = float(i % 3) * 0.5f;
    ay = 1.0f - float(i / 3) * 0.5f;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, RenderStats& stats)
    : renderer_(renderer), stats_(stats), textures_(renderer, stats), texts_(renderer, stats) {
    geometry_.vertices.reserve(4096);
    geometry_.indices.reserve(8192);
}

void SdlPainter::use(SDL_Texture* texture, const SDL_Rect& clip) {
    if (texture == batchTexture_ && clip.x == batchClip_.x && clip.y == batchClip_.y && clip.w == batchClip_.w &&
        clip.h == batchClip_.h)
        return;
    flush();
    batchTexture_ = texture;
    batchClip_ = clip;
}

void SdlPainter::flush() {
    if (!geometry_.indices.empty()) {
        SDL_RenderSetClipRect(renderer_, &batchClip_);
        const RenderVertex* v = geometry_.vertices.data();
        constexpr int stride = int(sizeof(RenderVertex));
        SDL_RenderGeometryRaw(renderer_, batchTexture_, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r),
                              stride, &v->u, stride, int(geometry_.vertices.size()), geometry_.indices.data(),
                              int(geometry_.indices.size()), int(sizeof(int)));
    }
    geometry_.clear();
}

void SdlPainter::draw(const ui::DrawList& list, int outW, int outH) {
    picture_ = letterbox(outW, outH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Color bg = kDefaultBackground;
    if (Camera* main = Camera::main()) bg = main->backgroundColor();
    RGBA8 b = toRGBA8(bg);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    SDL_Rect pic{picture_.x, picture_.y, picture_.w, picture_.h};
    if (pic.w <= 0 || pic.h <= 0) return;  // a minimised window
    SDL_RenderFillRect(renderer_, &pic);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    batchTexture_ = nullptr;
    batchClip_ = pic;
    geometry_.clear();
    int64_t drawn = 0;
    for (const ui::DrawItem& item : list.items) {
        if (item.color.a <= 0.0f) continue;
        WorldView view = viewOf(item.camera, picture_);
        Quad q;
        for (int i = 0; i < 4; ++i) q.corner[i] = view.worldToPixel(item.corners[i]);
        SDL_Rect clip = pic;
        if (item.clipped) {
            Vec2 a = view.worldToPixel({item.clip.x, item.clip.yMax()});
            Vec2 c = view.worldToPixel({item.clip.xMax(), item.clip.y});
            int x0 = std::max(pic.x, int(std::floor(a.x))), y0 = std::max(pic.y, int(std::floor(a.y)));
            int x1 = std::min(pic.x + pic.w, int(std::ceil(c.x))), y1 = std::min(pic.y + pic.h, int(std::ceil(c.y)));
            if (x1 <= x0 || y1 <= y0) continue;
            clip = {x0, y0, x1 - x0, y1 - y0};
        }
        itemDrew_ = false;
        batchClipPending_ = clip;
        if (auto* img = dynamic_cast<const Image*>(item.component))
            drawImage(item, *img, q);
        else if (auto* txt = dynamic_cast<const Text*>(item.component))
            drawText(item, *txt, q);
        else if (auto* raw = dynamic_cast<const RawImage*>(item.component))
            drawRawImage(item, *raw, q);
        else if (auto* spr = dynamic_cast<const SpriteRenderer*>(item.component))
            drawSprite(item, *spr, q);
        if (itemDrew_) ++drawn;
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.items = drawn;
    ++stats_.frames;
    // Idle time counts in drawn frames, so a picture drawn only for screenshots keeps its caches.
    textures_.sweep(stats_.frames);
    texts_.sweep(stats_.frames);
}

// Axis-aligned pictures (most of them) are copied as rectangles: the software renderer blits
// those many times faster than it fills triangles. Turned ones and radial fills become geometry.
void SdlPainter::emit(SDL_Texture* t, const Quad& q, const UnitRect& part, const UvRect& uv, RGBA8 c,
                      const FillSpec& fill) {
    const float eps = 0.01f;
    bool straight = std::fabs(q.corner[0].x - q.corner[1].x) < eps && std::fabs(q.corner[3].x - q.corner[2].x) < eps &&
                    std::fabs(q.corner[0].y - q.corner[3].y) < eps && std::fabs(q.corner[1].y - q.corner[2].y) < eps;
    bool radial =
        fill.method == QuadFill::Radial90 || fill.method == QuadFill::Radial180 || fill.method == QuadFill::Radial360;
    if (!straight || (radial && fill.amount < 1)) {
        use(t, batchClipPending_);
        if (geometry_.appendQuad(q, part, uv, c, fill) > 0) itemDrew_ = true;
        return;
    }
    // The shown share of the picture, in its own fractions.
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1, a = clamp01(fill.amount);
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
    if (s1 <= s0 || t1 <= t0) return;
    Vec2 p0 = q.at(part.s0 + (part.s1 - part.s0) * s0, part.t0 + (part.t1 - part.t0) * t0);
    Vec2 p1 = q.at(part.s0 + (part.s1 - part.s0) * s1, part.t0 + (part.t1 - part.t0) * t1);
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    flush();
    SDL_RenderSetClipRect(renderer_, &batchClipPending_);
    batchClip_ = batchClipPending_;
    itemDrew_ = true;
    if (!t) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    float u0 = uv.u0 + (uv.u1 - uv.u0) * s0, u1 = uv.u0 + (uv.u1 - uv.u0) * s1;
    float vTop = uv.v1 + (uv.v0 - uv.v1) * t1, vBottom = uv.v1 + (uv.v0 - uv.v1) * t0;
    int flip = SDL_FLIP_NONE;
    if ((p1.x < p0.x) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p1.y > p0.y) != (vTop > vBottom)) flip |= SDL_FLIP_VERTICAL;  // pixel y runs down
    float sx0 = std::min(u0, u1) * float(tw), sx1 = std::max(u0, u1) * float(tw);
    float sy0 = std::min(vTop, vBottom) * float(th), sy1 = std::max(vTop, vBottom) * float(th);
    SDL_Rect src{int(std::lround(sx0)), int(std::lround(sy0)), int(std::lround(sx1 - sx0)),
                 int(std::lround(sy1 - sy0))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    // Geometry carries its colour in the vertices; leave the texture unmodulated for it.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
}

void SdlPainter::drawImage(const ui::DrawItem& item, const Image& image, const Quad& q) {
    RGBA8 c = toRGBA8(item.color);
    FillSpec fill;
    if (image.isFilled()) fill = {fillOf(image.fillMethod), image.fillOrigin, image.fillClockwise, image.fillAmount()};
    UnitRect part;
    const RectTransform* rt = image.rectTransform();
    if (image.preserveAspect && rt) {
        Rect r = rt->rect(), d = image.drawRect();
        if (r.width > 0 && r.height > 0)
            part = {(d.x - r.x) / r.width, (d.y - r.y) / r.height, (d.xMax() - r.x) / r.width,
                    (d.yMax() - r.y) / r.height};
    }
    const auto& sprite = image.sprite();
    if (!sprite || !sprite->texture) {
        emit(nullptr, q, part, UvRect{}, c, fill);
        return;
    }
    float spriteW = sprite->rect.width > 0 ? sprite->rect.width : float(sprite->texture->width);
    float drawnW = q.width() * (part.s1 - part.s0) * float(sprite->texture->width) / std::max(1.0f, spriteW);
    SDL_Texture* t = textures_.get(sprite->texture, drawnW);
    if (!t) return;
    emit(t, q, part, uvOf(*sprite), c, fill);
}

void SdlPainter::drawSprite(const ui::DrawItem& item, const SpriteRenderer& sr, const Quad& q) {
    const auto& sprite = sr.sprite();
    if (!sprite || !sprite->texture) return;
    float spriteW = sprite->rect.width > 0 ? sprite->rect.width : float(sprite->texture->width);
    SDL_Texture* t =
        textures_.get(sprite->texture, q.width() * float(sprite->texture->width) / std::max(1.0f, spriteW));
    if (!t) return;
    emit(t, q, UnitRect{}, uvOf(*sprite), toRGBA8(item.color), FillSpec{});
}

void SdlPainter::drawRawImage(const ui::DrawItem& item, const RawImage& raw, const Quad& q) {
    RGBA8 c = toRGBA8(item.color);
    const auto& tex = raw.texture();
    if (!tex) {
        emit(nullptr, q, UnitRect{}, UvRect{}, c, FillSpec{});
        return;
    }
    Rect uv = raw.uvRect;
    if (uv.width == 0 || uv.height == 0) return;
    SDL_Texture* t = textures_.get(tex, q.width() / std::fabs(uv.width));
    if (!t) return;
    // Repeat wrapping: one quad per texture tile the window covers.
    float x0 = std::min(uv.x, uv.xMax()), x1 = std::max(uv.x, uv.xMax());
    float y0 = std::min(uv.y, uv.yMax()), y1 = std::max(uv.y, uv.yMax());
    int cx0 = int(std::floor(x0)), cx1 = int(std::ceil(x1)), cy0 = int(std::floor(y0)), cy1 = int(std::ceil(y1));
    if ((cx1 - cx0) * (cy1 - cy0) > 64) {
        cx1 = cx0 + 1;
        cy1 = cy0 + 1;
    }
    for (int cy = cy0; cy < cy1; ++cy)
        for (int cx = cx0; cx < cx1; ++cx) {
            float a0 = std::max(x0, float(cx)), a1 = std::min(x1, float(cx + 1));
            float b0 = std::max(y0, float(cy)), b1 = std::min(y1, float(cy + 1));
            if (a1 <= a0 || b1 <= b0) continue;
            // Fractions of the window, mirrored when the window runs backwards.
            auto fx = [&](float v) { return uv.width > 0 ? (v - uv.x) / uv.width : (uv.x - v) / -uv.width; };
            auto fy = [&](float v) { return uv.height > 0 ? (v - uv.y) / uv.height : (uv.y - v) / -uv.height; };
            UnitRect part{std::min(fx(a0), fx(a1)), std::min(fy(b0), fy(b1)), std::max(fx(a0), fx(a1)),
                          std::max(fy(b0), fy(b1))};
            float u0 = a0 - float(cx), u1 = a1 - float(cx);
            if (uv.width < 0) std::swap(u0, u1);
            float vb = b0 - float(cy), vt = b1 - float(cy);
            if (uv.height < 0) std::swap(vb, vt);
            emit(t, q, part, UvRect{u0, 1 - vt, u1, 1 - vb}, c, FillSpec{});
        }
}

void SdlPainter::drawText(const ui::DrawItem& item, const Text& text, const Quad& q) {
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float qw = q.width(), qh = q.height();
    if (qw < 1 || qh < 1 || r.width <= 0 || r.height <= 0) return;
    float perUnit = qh / r.height;  // output pixels per canvas unit
    float actual = text.fontSize * perUnit;
    if (actual < 1) return;
    TextStyle st;
    // Huge texts (a scale tween far past the screen) are rasterised at a bounded size and scaled.
    st.pixelSize = std::min(sizeBucket(actual), SdlTextCache::kMaxPixelSize);
    float scale = actual / float(st.pixelSize);
    st.wrapWidth = int(qw / scale);
    float ax, ay;
    alignmentOf(text.alignment, ax, ay);
    st.alignX = ax;
    st.lineSpacing = text.lineSpacing;
    st.bold = text.bold;
    st.outline = text.outline;
    st.outlineColor = toRGBA8(text.outlineColor);
    st.shadow = text.shadow;
    const std::vector<TextRun>* runs = &text.runs();
    if (text.visibleCharacters >= 0) {
        text.visibleRuns(visibleRuns_);
        runs = &visibleRuns_;
    }
    const TextPicture& pic = texts_.get(*runs, st);
    if (!pic.texture) return;
    float cw = float(pic.width - 2 * pic.padding) * scale, ch = float(pic.height - 2 * pic.padding) * scale;
    UnitRect part = alignedPart(qw, qh, cw, ch, ax, ay);
    float px = float(pic.padding) * scale / qw, py = float(pic.padding) * scale / qh;
    part.s0 -= px;
    part.s1 += px;
    part.t0 -= py;
    part.t1 += py;
    RGBA8 c = toRGBA8(item.color);
    if (!pic.tintable) c.r = c.g = c.b = 255;
    emit(pic.texture, q, part, UvRect{}, c, FillSpec{});
}

}  // namespace engine
