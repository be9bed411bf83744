// The software canvas beside SDL's software renderer, full screen (1920x1080, ARGB8888), the same
// pictures and operations in the same run: an opaque copy, a blended sprite picture with
// transparent margins, the same mirrored, faded (alpha modulation) and tinted (colour modulation), scaled
// 1.3x with bilinear filtering, a turned quad as two textured triangles, a turned picture of thin
// translucent rays over transparency (a light behind a swinging egg, at three times its size),
// 300 small turned pictures (characters' limbs) as one list of triangles, a translucent fill and
// an opaque one (a flat sky).
// Each reports "ns/px" (time per destination pixel the operation covers) and, for ours, heap
// allocations per call (should be 0 once warm). Where the CPU has AVX2, the operations whose
// loops use it also run on SSE2 alone ("CanvasSse2/").
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/render/soft/SoftCanvas.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine::soft;

constexpr int kW = 1920, kH = 1080;

// Straight-alpha ARGB pixels.
struct Pixels {
    int w, h;
    std::vector<uint32_t> px;
};

Pixels opaquePicture(int w, int h) {
    Pixels p{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.px[size_t(y) * size_t(w) + size_t(x)] =
                0xFF000000u | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t((x ^ y) & 255);
    return p;
}

// A character-like picture: a soft-edged blob with a hole, wide transparent margins around it.
Pixels spritePicture(int w, int h) {
    Pixels p{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0)};
    const double cx = w * 0.5, cy = h * 0.55, rx = w * 0.36, ry = h * 0.40;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double edge = (1 - d) * std::min(rx, ry);  // pixels inside the outline
            double a = std::clamp(edge / 3, 0.0, 1.0);
            const double hx = (x - w * 0.62) / (w * 0.06), hy = (y - h * 0.4) / (h * 0.06);
            if (hx * hx + hy * hy < 1) a *= 0.3;  // a translucent window
            const uint32_t al = uint32_t(std::lround(a * 255));
            if (!al) continue;
            p.px[size_t(y) * size_t(w) + size_t(x)] =
                al << 24 | uint32_t(200 + (x & 31)) << 16 | uint32_t(120 + (y & 63)) << 8 | uint32_t(60 + (x * y) % 64);
        }
    return p;
}

// A light: eight thin translucent rays from the centre on transparency, most of it empty.
Pixels raysPicture(int w) {
    Pixels p{w, w, std::vector<uint32_t>(size_t(w) * size_t(w), 0)};
    const double c = w * 0.5, halfWidth = 12.0 / 256 * w, length = 122.0 / 256 * w;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c, r = std::sqrt(dx * dx + dy * dy);
            if (r > length || r < 1) continue;
            double best = 0;
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265358979 / 4, along = dx * std::cos(a) + dy * std::sin(a);
                const double across = std::fabs(-dx * std::sin(a) + dy * std::cos(a));
                if (along <= 0) continue;
                best = std::max(best, std::clamp(halfWidth * along / length - across + 0.5, 0.0, 1.0));
            }
            const uint32_t al = uint32_t(std::lround(best * 0.6 * 255));
            if (al) p.px[size_t(y) * size_t(w) + size_t(x)] = al << 24 | 0xFFF3A8u;
        }
    return p;
}

struct Ours {
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kW) * kH, 0xFF336699u);
    Target target{px.data(), kW, kH, kW};
    Clip all{0, 0, kW, kH};
};

struct Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    Sdl() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0x33, 0x66, 0x99, 255);
            SDL_RenderClear(renderer);
            SDL_RenderFlush(renderer);
        }
    }
    ~Sdl() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Texture* texture(const Pixels& p, SDL_BlendMode mode) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p.px.data()), p.w, p.h, 32, p.w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        SDL_FreeSurface(s);
        if (t) {
            SDL_SetTextureBlendMode(t, mode);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures.push_back(t);
        }
        return t;
    }
};

// A scene of characters' limbs: many small pictures (120x48), each turned its own way, as one
// geometry list of two triangles per limb.
constexpr int kLimbs = 300;
// Many small pictures drawn smaller than they are stored (items popping up, particles).
constexpr int kSmall = 1000;

enum class Op {
    OpaqueCopy,
    Blended,
    Mirrored,
    Faded,
    FadedOpaque,
    Tinted,
    Scaled,
    SmallScaled,
    TurnedQuad,
    TurnedRays,
    Limbs,
    Fill,
    OpaqueFill
};

struct Setup {
    Pixels pic;
    int dw, dh;     // destination size
    double pixels;  // destination pixels covered
    Modulation mod{};
    bool blend = true;
};

Setup setupFor(Op op) {
    switch (op) {
        case Op::OpaqueCopy:
            return {opaquePicture(kW, kH), kW, kH, double(kW) * kH, {}, false};
        case Op::Blended:
            return {spritePicture(kW, kH), kW, kH, double(kW) * kH};
        case Op::Mirrored:
            return {spritePicture(kW, kH), kW, kH, double(kW) * kH};
        case Op::Faded:
            return {spritePicture(kW, kH), kW, kH, double(kW) * kH, {255, 255, 255, 128}};
        case Op::FadedOpaque:
            return {opaquePicture(kW, kH), kW, kH, double(kW) * kH, {255, 255, 255, 128}};
        case Op::SmallScaled:
            return {spritePicture(200, 200), 45, 45, double(kSmall) * 45 * 45};
        case Op::Tinted:
            return {spritePicture(kW, kH), kW, kH, double(kW) * kH, {255, 200, 100, 255}};
        case Op::Scaled:
            return {spritePicture(1477, 831), kW, kH, double(kW) * kH};
        case Op::TurnedQuad:
            return {spritePicture(800, 800), 800, 800, 800.0 * 800, {255, 255, 255, 230}};
        case Op::TurnedRays:
            return {raysPicture(1260), 1260, 1260, 1260.0 * kH};  // cut by the screen
        case Op::Limbs:
            return {spritePicture(120, 48), 120, 48, double(kLimbs) * 120 * 48};
        case Op::Fill:
            return {{0, 0, {}}, kW, kH, double(kW) * kH, {40, 160, 220, 128}};
        case Op::OpaqueFill:
            return {{0, 0, {}}, kW, kH, double(kW) * kH, {110, 190, 240, 255}};
    }
    return {};
}

// A turned quad: a square picture at its own size, turned about the screen centre.
void quad(float out[4][2], double half, double degrees) {
    const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    const double corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i) {
        out[i][0] = float(kW / 2 + corners[i][0] * c - corners[i][1] * s);
        out[i][1] = float(kH / 2 + corners[i][0] * s + corners[i][1] * c);
    }
}
constexpr float kUV[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

struct LimbGeometry {
    std::vector<float> xy, uv;  // four corners per limb
    std::vector<int> indices;
    LimbGeometry() {
        for (int i = 0; i < kLimbs; ++i) {
            const double a = i * 0.37, c = std::cos(a), s = std::sin(a);
            const double cx = 80 + (i % 20) * 90, cy = 70 + (i / 20) * 64;
            const double corners[4][2] = {{-60, -24}, {60, -24}, {60, 24}, {-60, 24}};
            for (int k = 0; k < 4; ++k) {
                xy.push_back(float(cx + corners[k][0] * c - corners[k][1] * s));
                xy.push_back(float(cy + corners[k][0] * s + corners[k][1] * c));
                uv.push_back(kUV[k][0]);
                uv.push_back(kUV[k][1]);
            }
            for (int k : kQuadIndices) indices.push_back(i * 4 + k);
        }
    }
};

// Times the loop on the thread's CPU clock (the machine is shared) and reports ns per pixel.
// Returns the heap allocations made per call.
template <class F>
double run(benchmark::State& state, double pixels, F&& once) {
    timespec t0{}, t1{};
    const uint64_t allocs = bench::allocationCount();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
    for (auto _ : state) {
        once();
        benchmark::ClobberMemory();
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
    const double calls = double(std::max<int64_t>(1, state.iterations()));
    const double made = double(bench::allocationCount() - allocs) / calls;
    const double ns = double(t1.tv_sec - t0.tv_sec) * 1e9 + double(t1.tv_nsec - t0.tv_nsec);
    state.counters["ns/px"] = ns / (calls * pixels);
    return made;
}

void BM_Canvas(benchmark::State& state, Op op, bool avx2) {
    allowAvx2(avx2);
    const Setup s = setupFor(op);
    Ours o;
    Image img;
    if (s.pic.w) img.assign(s.pic.px.data(), s.pic.w, s.pic.h, s.pic.w, true);
    float q[4][2];
    quad(q, s.dw / 2.0, op == Op::TurnedRays ? 5 : 30);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {q[i][0], q[i][1], s.mod.r, s.mod.g, s.mod.b, s.mod.a, kUV[i][0], kUV[i][1]};
    const LimbGeometry limbs;
    std::vector<Vertex> lv;
    for (size_t i = 0; i < limbs.xy.size() / 2; ++i)
        lv.push_back({limbs.xy[2 * i], limbs.xy[2 * i + 1], 255, 255, 255, 255, limbs.uv[2 * i], limbs.uv[2 * i + 1]});
    auto once = [&] {
        switch (op) {
            case Op::TurnedQuad:
            case Op::TurnedRays:
                triangles(o.target, o.all, &img, v, 4, kQuadIndices, 6);
                break;
            case Op::Limbs:
                triangles(o.target, o.all, &img, lv.data(), int(lv.size()), limbs.indices.data(),
                          int(limbs.indices.size()));
                break;
            case Op::Fill:
            case Op::OpaqueFill:
                fill(o.target, o.all, 0, 0, kW, kH, s.mod);
                break;
            case Op::SmallScaled:
                for (int i = 0; i < kSmall; ++i) {
                    const float x = float(i % 40) * 47.3f, y = float(i / 40) * 43.1f;
                    copy(o.target, o.all, img, 0, 0, 200, 200, x, y, x + 45, y + 45, false, false, s.mod, true);
                }
                break;
            default:
                copy(o.target, o.all, img, 0, 0, float(s.pic.w), float(s.pic.h), float(kW - s.dw) / 2,
                     float(kH - s.dh) / 2, float(kW + s.dw) / 2, float(kH + s.dh) / 2, op == Op::Mirrored, false, s.mod,
                     s.blend);
        }
    };
    once();  // scratch grown
    state.counters["allocs/call"] = run(state, s.pixels, once);
    allowAvx2(true);
}

void BM_Sdl(benchmark::State& state, Op op) {
    const Setup s = setupFor(op);
    Sdl sdl;
    if (!sdl.renderer) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    SDL_Texture* tex = nullptr;
    if (s.pic.w) {
        tex = sdl.texture(s.pic, s.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (!tex) {
            state.SkipWithError("no texture");
            return;
        }
        SDL_SetTextureAlphaMod(tex, s.mod.a);
        SDL_SetTextureColorMod(tex, s.mod.r, s.mod.g, s.mod.b);
    }
    float q[4][2];
    quad(q, s.dw / 2.0, op == Op::TurnedRays ? 5 : 30);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{q[i][0], q[i][1]}, {s.mod.r, s.mod.g, s.mod.b, s.mod.a}, {kUV[i][0], kUV[i][1]}};
    const SDL_Rect dst{(kW - s.dw) / 2, (kH - s.dh) / 2, s.dw, s.dh};
    const LimbGeometry limbs;
    std::vector<SDL_Vertex> lv;
    for (size_t i = 0; i < limbs.xy.size() / 2; ++i)
        lv.push_back(
            {{limbs.xy[2 * i], limbs.xy[2 * i + 1]}, {255, 255, 255, 255}, {limbs.uv[2 * i], limbs.uv[2 * i + 1]}});
    auto once = [&] {
        switch (op) {
            case Op::TurnedQuad:
            case Op::TurnedRays:
                SDL_RenderGeometry(sdl.renderer, tex, v, 4, kQuadIndices, 6);
                break;
            case Op::Limbs:
                SDL_RenderGeometry(sdl.renderer, tex, lv.data(), int(lv.size()), limbs.indices.data(),
                                   int(limbs.indices.size()));
                break;
            case Op::Fill:
            case Op::OpaqueFill: {
                SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl.renderer, s.mod.r, s.mod.g, s.mod.b, s.mod.a);
                SDL_RenderFillRect(sdl.renderer, nullptr);
                break;
            }
            case Op::SmallScaled:
                for (int i = 0; i < kSmall; ++i) {
                    const SDL_FRect r{float(i % 40) * 47.3f, float(i / 40) * 43.1f, 45, 45};
                    SDL_RenderCopyExF(sdl.renderer, tex, nullptr, &r, 0, nullptr, SDL_FLIP_NONE);
                }
                break;
            default:
                SDL_RenderCopyEx(sdl.renderer, tex, nullptr, &dst, 0, nullptr,
                                 op == Op::Mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderFlush(sdl.renderer);
    };
    once();
    run(state, s.pixels, once);
}

// Making a picture: premultiplying a full-screen raster, trimming it and finding its row spans.
void BM_ImageAssign(benchmark::State& state) {
    const Pixels p = spritePicture(kW, kH);
    Image img;
    img.assign(p.px.data(), p.w, p.h, p.w, true);
    run(state, double(kW) * kH, [&] { img.assign(p.px.data(), p.w, p.h, p.w, true); });
}

struct Named {
    const char* name;
    Op op;
};
constexpr Named kOps[] = {
    {"OpaqueCopy", Op::OpaqueCopy}, {"BlendedSprite", Op::Blended},   {"MirroredSprite", Op::Mirrored},
    {"FadedSprite", Op::Faded},     {"FadedOpaque", Op::FadedOpaque}, {"TintedSprite", Op::Tinted},
    {"Scaled1.3x", Op::Scaled},     {"SmallScaled", Op::SmallScaled}, {"TurnedQuad", Op::TurnedQuad},
    {"TurnedRays", Op::TurnedRays}, {"TurnedLimbs", Op::Limbs},       {"TranslucentFill", Op::Fill},
    {"OpaqueFill", Op::OpaqueFill}};

const bool registered = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (const Named& n : kOps) {
        benchmark::RegisterBenchmark((std::string("Canvas/") + n.name).c_str(), BM_Canvas, n.op, true)
            ->Unit(benchmark::kMillisecond);
        // The blend loops also have an AVX2 form: the same operations on SSE2 alone beside it.
        const Op wide[] = {Op::Blended, Op::Mirrored, Op::Faded, Op::FadedOpaque, Op::Tinted, Op::Fill};
        if (std::find(std::begin(wide), std::end(wide), n.op) != std::end(wide) && usesAvx2())
            benchmark::RegisterBenchmark((std::string("CanvasSse2/") + n.name).c_str(), BM_Canvas, n.op, false)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("SdlSoftware/") + n.name).c_str(), BM_Sdl, n.op)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Canvas/ImageAssign", BM_ImageAssign)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
