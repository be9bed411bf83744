// The software canvas beside SDL's software renderer, full screen (1920x1080, ARGB8888), the same
// pictures and operations in the same run: an opaque copy, a blended sprite picture with
// transparent margins, the same faded (alpha modulation) and tinted (colour modulation), scaled
// 1.3x with bilinear filtering, a turned quad as two textured triangles, and a translucent fill.
// Each reports "ns/px" (time per destination pixel the operation covers) and, for ours, heap
// allocations per call (should be 0 once warm).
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

enum class Op { OpaqueCopy, Blended, Faded, Tinted, Scaled, TurnedQuad, Fill };

struct Setup {
    Pixels pic;
    int dw, dh;         // destination size
    double pixels;      // destination pixels covered
    Modulation mod{};
    bool blend = true;
};

Setup setupFor(Op op) {
    switch (op) {
        case Op::OpaqueCopy: return {opaquePicture(kW, kH), kW, kH, double(kW) * kH, {}, false};
        case Op::Blended: return {spritePicture(kW, kH), kW, kH, double(kW) * kH};
        case Op::Faded: return {spritePicture(kW, kH), kW, kH, double(kW) * kH, {255, 255, 255, 128}};
        case Op::Tinted: return {spritePicture(kW, kH), kW, kH, double(kW) * kH, {255, 200, 100, 255}};
        case Op::Scaled: return {spritePicture(1477, 831), kW, kH, double(kW) * kH};
        case Op::TurnedQuad: return {spritePicture(800, 800), 800, 800, 800.0 * 800, {255, 255, 255, 230}};
        case Op::Fill: return {{0, 0, {}}, kW, kH, double(kW) * kH, {40, 160, 220, 128}};
    }
    return {};
}

// The turned quad: the picture at its own size, turned 30 degrees about the screen centre.
void quad(float out[4][2]) {
    const double a = 30 * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    const double corners[4][2] = {{-400, -400}, {400, -400}, {400, 400}, {-400, 400}};
    for (int i = 0; i < 4; ++i) {
        out[i][0] = float(kW / 2 + corners[i][0] * c - corners[i][1] * s);
        out[i][1] = float(kH / 2 + corners[i][0] * s + corners[i][1] * c);
    }
}
constexpr float kUV[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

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

void BM_Canvas(benchmark::State& state, Op op) {
    const Setup s = setupFor(op);
    Ours o;
    Image img;
    if (s.pic.w) img.assign(s.pic.px.data(), s.pic.w, s.pic.h, s.pic.w, true);
    float q[4][2];
    quad(q);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {q[i][0], q[i][1], s.mod.r, s.mod.g, s.mod.b, s.mod.a, kUV[i][0], kUV[i][1]};
    auto once = [&] {
        switch (op) {
            case Op::TurnedQuad: triangles(o.target, o.all, &img, v, 4, kQuadIndices, 6); break;
            case Op::Fill: fill(o.target, o.all, 0, 0, kW, kH, s.mod); break;
            default:
                copy(o.target, o.all, img, 0, 0, float(s.pic.w), float(s.pic.h), float(kW - s.dw) / 2,
                     float(kH - s.dh) / 2, float(kW + s.dw) / 2, float(kH + s.dh) / 2, false, false, s.mod, s.blend);
        }
    };
    once();  // scratch grown
    state.counters["allocs/call"] = run(state, s.pixels, once);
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
    quad(q);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{q[i][0], q[i][1]}, {s.mod.r, s.mod.g, s.mod.b, s.mod.a}, {kUV[i][0], kUV[i][1]}};
    const SDL_Rect dst{(kW - s.dw) / 2, (kH - s.dh) / 2, s.dw, s.dh};
    auto once = [&] {
        switch (op) {
            case Op::TurnedQuad: SDL_RenderGeometry(sdl.renderer, tex, v, 4, kQuadIndices, 6); break;
            case Op::Fill: {
                SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl.renderer, s.mod.r, s.mod.g, s.mod.b, s.mod.a);
                SDL_RenderFillRect(sdl.renderer, nullptr);
                break;
            }
            default: SDL_RenderCopyEx(sdl.renderer, tex, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(sdl.renderer);
    };
    once();
    run(state, s.pixels, once);
}

struct Named {
    const char* name;
    Op op;
};
constexpr Named kOps[] = {{"OpaqueCopy", Op::OpaqueCopy}, {"BlendedSprite", Op::Blended},
                          {"FadedSprite", Op::Faded},     {"TintedSprite", Op::Tinted},
                          {"Scaled1.3x", Op::Scaled},     {"TurnedQuad", Op::TurnedQuad},
                          {"TranslucentFill", Op::Fill}};

const bool registered = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (const Named& n : kOps) {
        benchmark::RegisterBenchmark((std::string("Canvas/") + n.name).c_str(), BM_Canvas, n.op)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("SdlSoftware/") + n.name).c_str(), BM_Sdl, n.op)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
