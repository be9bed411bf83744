// Text rasterising and caching on SDL2_ttf. See SdlText.h for limits.
#include "engine/backend/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameStats.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// The shifted copies of h make the result depend on the order of the calls, so the same values
// mixed in another order give another key.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// An FNV-1a step per byte, continuing from the h passed in, so the runs of a text chain into one
// hash.
uint64_t hashBytes(uint64_t h, const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ uint8_t(p[i])) * 0x100000001b3ULL;
    return h;
}

uint32_t packed(RGBA8 c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// Texts whose runs all take the text's own colour are drawn white and tinted
// when drawn, unless an outline of another colour than black would be tinted
// too.
bool tintable(const std::vector<TextRun>& runs, const TextStyle& s) {
    // Tinting multiplies the picture by the text's colour: black stays black under it, while any
    // other outline colour would shift with the text.
    if (s.outline && !(s.outlineColor.r == 0 && s.outlineColor.g == 0 && s.outlineColor.b == 0)) return false;
    for (const TextRun& r : runs)
        if (r.tinted) return false;
    return true;
}

RGBA8 runColor(const TextRun& r, bool tint) {
    if (tint) return {255, 255, 255, 255};
    RGBA8 c = toRGBA8(r.color);
    if (!r.tinted) c.a = 255;  // the text's alpha is applied when drawing
    return c;
}

// Hashes the colours as they will be rasterised, not as given: a tintable text counts as white
// throughout, so a change of its colour finds the same entry.
uint64_t keyOf(const std::vector<TextRun>& runs, const TextStyle& s) {
    bool tint = tintable(runs, s);
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const TextRun& r : runs) {
        h = hashBytes(h, r.text.data(), r.text.size());
        h = mix(h, packed(runColor(r, tint)));
    }
    h = mix(h, uint64_t(s.pixelSize) << 32 | uint32_t(s.wrapWidth));
    // Both floats are rounded to steps: alignment 0.5 gives 4 and spacing 1 gives 100 << 8,
    // together 25604. Styles closer than a step share a key, and the exact comparison in get tells
    // them apart.
    h = mix(h, uint64_t(std::lround(s.alignX * 8)) | uint64_t(std::lround(s.lineSpacing * 100)) << 8);
    h = mix(h, uint64_t(s.bold) | uint64_t(s.outline) << 1 | uint64_t(s.shadow) << 2 |
                   uint64_t(packed(s.outlineColor)) << 3);
    return h;
}

bool sameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b, bool tint) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !(runColor(a[i], tint) == runColor(b[i], tint))) return false;
    return true;
}

// Non-premultiplied "over" of an RGBA32 picture onto another at (x, y), in integers (texts are
// rasterised while the game runs, so this is on the frame's time).
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, uint8_t alphaScale = 255) {
    // Clips the columns to both surfaces: at x = -2 the source starts at column 2; at x = 7 on a
    // destination 10 wide it ends before column 3.
    const int sx0 = std::max(0, -x), sx1 = std::min(src->w, dst->w - x);
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const uint8_t* s = static_cast<const uint8_t*>(src->pixels) + sy * src->pitch;
        uint8_t* d = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int sx = sx0; sx < sx1; ++sx) {
            const uint8_t* sp = s + sx * 4;
            uint8_t* dp = d + (x + sx) * 4;
            const uint32_t sa = (uint32_t(sp[3]) * alphaScale + 127) / 255;
            if (sa == 0) continue;
            const uint32_t da = dp[3];
            // An opaque source hides what is below it, and an empty destination has no colour to
            // contribute, so both cases are a plain copy.
            if (sa == 255 || da == 0) {
                dp[0] = sp[0];
                dp[1] = sp[1];
                dp[2] = sp[2];
                dp[3] = uint8_t(sa);
                continue;
            }
            // Weights out of 255 * 255: the source's sa * 255, what shows of the destination da * (255 - sa).
            const uint32_t ws = sa * 255, wd = da * (255 - sa), wo = ws + wd;
            // White at alpha 128 over opaque black: ws = 32640, wd = 32385, wo = 65025, giving
            // colour 128 and alpha 255. wo cannot be 0 because sa is not, and the sums stay within
            // 32 bits.
            for (int k = 0; k < 3; ++k) dp[k] = uint8_t((uint32_t(sp[k]) * ws + uint32_t(dp[k]) * wd + wo / 2) / wo);
            dp[3] = uint8_t((wo + 127) / 255);
        }
    }
}

// The caller frees the result, which is null on failure. The text is copied because SDL_ttf needs
// a terminating zero that a view lacks, and the conversion gives the r, g, b, a byte order
// compositeOver reads.
SDL_Surface* renderPiece(TTF_Font* f, std::string_view text, RGBA8 c) {
    std::string s(text);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!raw) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return conv;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, RenderStats& stats)
    : renderer_(renderer),
      stats_(stats),
      fontPath_(Runtime::exists() ? Application::description().fontPath : AppDescription{}.fontPath) {}

// Must run while the renderer still exists, since the textures belong to it.
SdlTextCache::~SdlTextCache() {
    for (auto& [k, e] : entries_)
        if (e.shown.picture.texture) SDL_DestroyTexture(e.shown.picture.texture);
    for (Face* face : {&plain_, &outlined_})
        if (face->font) TTF_CloseFont(face->font);
    if (ttfStarted_) TTF_Quit();  // after its own fonts are closed
}

// The cache owns the returned font and shares it: a later call for the same face with another size
// changes it in place, so callers must not keep it between texts.
TTF_Font* SdlTextCache::font(int size, int outline) {
    Face& face = outline > 0 ? outlined_ : plain_;
    if (face.font) {
        if (face.size != size) {
            if (TTF_SetFontSize(face.font, size) != 0) {
                Log::warning(std::string("Text: cannot set the font to ") + std::to_string(size) + " pixels (" +
                             TTF_GetError() + ")");
                // face.size keeps its old value here, so the next request for this size tries
                // again.
                return nullptr;
            }
            face.size = size;
        }
        if (face.outline != outline) {
            TTF_SetFontOutline(face.font, outline);
            face.outline = outline;
        }
        return face.font;
    }
    // A failed start or open is remembered, so it is logged once and not at every text; a face
    // already open is still served above.
    if (fontFailed_) return nullptr;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::error(std::string("Text: cannot start SDL_ttf (") + TTF_GetError() + "); texts are not drawn");
            fontFailed_ = true;
            return nullptr;
        }
        ttfStarted_ = true;  // counted by SDL_ttf: each cache starts and stops it once
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (!f) {
        Log::error("Text: cannot open the font " + fontPath_ + " (" + TTF_GetError() + "); texts are not drawn");
        fontFailed_ = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    face = {f, size, outline};
    return f;
}

// The reference points into the cache: adding other entries leaves it valid, but sweep may erase
// its entry and a text with a colliding key may replace its content.
const TextPicture& SdlTextCache::get(const std::vector<TextRun>& runs, const TextStyle& style, bool mayRender) {
    bool anyText = false;
    for (const TextRun& r : runs)
        if (!r.text.empty()) anyText = true;
    if (!anyText || style.pixelSize <= 0) return empty_;
    uint64_t key = keyOf(runs, style);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        // The hash alone proves nothing, so the stored style and runs must match too; otherwise
        // the newer text takes over the slot.
        if (e.style == style && sameRuns(e.runs, runs, tintable(runs, style))) {
            e.lastUsed = frame_;
            return e.shown;
        }
        if (!mayRender) return empty_;
        if (e.shown.picture.texture) SDL_DestroyTexture(e.shown.picture.texture);
        e = Entry{};
    }
    if (!mayRender) return empty_;
    Entry& e = entries_[key];
    e.runs = runs;
    e.style = style;
    e.lastUsed = frame_;
    const double start = threadCpuSeconds();
    // When rendering stops early the entry stays, with its picture not made, so a text that is too
    // large is not laid out and logged again while the entry lives.
    render(e);
    renderSeconds_ += threadCpuSeconds() - start;
    return e.shown;
}

// Measures and lays out the runs, composites outlines or shadows and then the letters onto a
// transparent canvas, and turns that into a texture or, without a renderer, a software image.
void SdlTextCache::render(Entry& e) {
    const TextStyle& st = e.style;
    TTF_Font* f = font(st.pixelSize, 0);
    if (!f) return;
    ++stats_.textRenders;
    ++stats_.texturesCreated;
    // The face keeps the style of the last text drawn with it, so it is set each time, and before
    // the layout because bold changes the widths.
    TTF_SetFontStyle(f, st.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    const bool tint = tintable(e.runs, st);

    std::vector<TextRunView> views;
    views.reserve(e.runs.size());
    for (const TextRun& r : e.runs) views.push_back({r.text, runColor(r, tint)});
    TextLayout layout;
    layoutText(
        views, st.wrapWidth,
        [f](std::string_view s) {
            int w = 0, h = 0;
            std::string copy(s);
            TTF_SizeUTF8(f, copy.c_str(), &w, &h);
            return w;
        },
        layout);

    const int lineSkip = std::max(1, int(std::lround(TTF_FontLineSkip(f) * std::max(0.1f, st.lineSpacing))));
    // Only the last line needs the full font height; the others add one skip each. With height 38,
    // skip 48 and 3 lines: 38 + 96 = 134.
    const int height = TTF_FontHeight(f) + lineSkip * (layout.lineCount() - 1);
    // At pixel size 32 the outline is 3 pixels (2.56 rounded) and the shadow 2 (1.92 rounded), so
    // the padding is 3 on each side.
    const int outlinePx = st.outline ? std::max(1, int(std::lround(st.pixelSize * 0.08f))) : 0;
    const int shadowPx = st.shadow ? std::max(1, int(std::lround(st.pixelSize * 0.06f))) : 0;
    const int pad = std::max(outlinePx, shadowPx);
    const int w = std::max(1, layout.width + 2 * pad), h = std::max(1, height + 2 * pad);
    // The product is taken in 64 bits, as a very long text could overflow an int before the
    // comparison.
    if (int64_t(w) * h > kMaxPicturePixels) {
        Log::warning("Text: too large to draw (" + std::to_string(w) + "x" + std::to_string(h) + " pixels)");
        return;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return;
    SDL_FillRect(canvas, nullptr, 0);

    auto place = [&](const TextPiece& p, int& x, int& y) {
        x = pad + alignLine(layout, p.line, st.alignX) + p.x;
        y = pad + p.line * lineSkip;
    };
    TTF_Font* of = outlinePx ? font(st.pixelSize, outlinePx) : nullptr;
    if (of) TTF_SetFontStyle(of, st.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    // All outlines and shadows go down before any letter, or a piece's outline would cover the
    // edge of its neighbour's letters.
    for (const TextPiece& p : layout.pieces) {
        int x, y;
        place(p, x, y);
        std::string_view text = views[size_t(p.run)].text.substr(p.begin, p.length);
        // A text asking for both gets only the outline; the shadow is drawn if the outlined face
        // is unavailable.
        if (of) {
            RGBA8 oc = st.outlineColor;
            if (SDL_Surface* s = renderPiece(of, text, oc)) {
                // The outlined rendering is larger by outlinePx on each side, so it is shifted
                // back to line up with the plain letters.
                compositeOver(canvas, s, x - outlinePx, y - outlinePx);
                SDL_FreeSurface(s);
            }
        } else if (shadowPx) {
            if (SDL_Surface* s = renderPiece(f, text, {0, 0, 0, 255})) {
                compositeOver(canvas, s, x + shadowPx, y + shadowPx, 110);
                SDL_FreeSurface(s);
            }
        }
    }
    for (const TextPiece& p : layout.pieces) {
        int x, y;
        place(p, x, y);
        std::string_view text = views[size_t(p.run)].text.substr(p.begin, p.length);
        if (SDL_Surface* s = renderPiece(f, text, views[size_t(p.run)].color)) {
            compositeOver(canvas, s, x, y);
            SDL_FreeSurface(s);
        }
    }
    SdlPicture& pic = e.shown.picture;
    pic.width = w;
    pic.height = h;
    e.shown.padding = pad;
    e.shown.tintable = tint;
    // Drawn as ARGB8888, the layout of SDL's fast blended blits.
    if (SDL_Surface* c = SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_FreeSurface(canvas);
        canvas = c;
    }
    if (!renderer_) {
        SDL_LockSurface(canvas);
        // The stride is passed in pixels, as a surface row can be longer than w.
        pic.image.assign(static_cast<const uint32_t*>(canvas->pixels), w, h, canvas->pitch / 4, true);
        SDL_UnlockSurface(canvas);
        SDL_FreeSurface(canvas);
        pic.made = true;
        return;
    }
    pic.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (pic.texture) {
        SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
        pic.made = true;
    }
}

void SdlTextCache::prepare(const std::vector<TextRun>& runs, const TextStyle& style) {
    get(runs, style, true);
    // get returns only the picture, so the entry is looked up again to be marked.
    if (auto it = entries_.find(keyOf(runs, style)); it != entries_.end() && it->second.style == style)
        it->second.prepared = true;
}

// Nothing is freed here: the entries merely become subject to sweep's idle limit again.
void SdlTextCache::releasePrepared() {
    for (auto& [key, e] : entries_) e.prepared = false;
}

// Also sets the frame that get stamps on entries, so it has to be called as frames advance. With
// idle 300, an entry last used at frame 100 survives frame 400 and goes at 401.
void SdlTextCache::sweep(int64_t frame, int64_t idle) {
    frame_ = frame;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.prepared && frame - it->second.lastUsed > idle) {
            if (it->second.shown.picture.texture) SDL_DestroyTexture(it->second.shown.picture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
