// A heavy frame through the draw queue (1920x1080): a backdrop copied straight, a full-screen layer
// faded over it (a crossfade) and six turned 400x520 pictures (swinging eggs), drawn on one thread
// and shared with the helper thread. Reports the frame's wall time (what the screen waits for),
// the CPU time of the calling thread and heap allocations per frame (0 once warm).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "engine/render/soft/DrawQueue.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine::soft;

constexpr int kW = 1920, kH = 1080;

Image picture(int w, int h, bool opaque) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const uint32_t a = opaque || dx * dx + dy * dy < 1 ? 255u : 0u;
            px[size_t(y) * size_t(w) + size_t(x)] =
                a << 24 | uint32_t((x * 7) & 255) << 16 | uint32_t(y & 255) << 8 | 90;
        }
    Image img;
    img.assign(px.data(), w, h, w, !opaque);
    return img;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_HeavyFrame(benchmark::State& state, bool shared) {
    const Image backdrop = picture(kW, kH, true), layer = picture(kW, kH, true), egg = picture(400, 520, false);
    std::vector<uint32_t> pixels(size_t(kW) * kH);
    Target target{pixels.data(), kW, kH, kW};
    const Clip all{0, 0, kW, kH};
    DrawQueue queue;
    queue.setBudget(shared ? 0 : INFINITY);
    int frame = 0;
    auto record = [&] {
        queue.copy(all, backdrop, 0, 0, kW, kH, 0, 0, kW, kH, false, false, {}, false);
        queue.copy(all, layer, 0, 0, kW, kH, 0, 0, kW, kH, false, false, {255, 255, 255, 128}, true);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) {
            const double a = 0.08 * std::sin(frame * 0.05 + i), c = std::cos(a), s = std::sin(a);
            const double cx = 160 + 320 * i, cy = 300;
            const double corner[4][2] = {{-200, -260}, {200, -260}, {200, 260}, {-200, 260}};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Vertex v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = {float(cx + corner[k][0] * c - corner[k][1] * s),
                        float(cy + corner[k][0] * s + corner[k][1] * c),
                        255,
                        255,
                        255,
                        255,
                        uv[k][0],
                        uv[k][1]};
            queue.triangles(all, &egg, v, 4, indices, 6);
        }
        ++frame;
    };
    record();
    queue.run(target);  // the helper started, scratch grown
    const uint64_t allocs = bench::allocationCount();
    double cpu = 0;
    for (auto _ : state) {
        record();
        const double before = cpuSeconds();
        queue.run(target);
        cpu += cpuSeconds() - before;
        benchmark::ClobberMemory();
    }
    const double frames = double(std::max<int64_t>(1, state.iterations()));
    state.counters["cpu_ms"] = cpu * 1e3 / frames;
    state.counters["allocs/frame"] = double(bench::allocationCount() - allocs) / frames;
}

BENCHMARK_CAPTURE(BM_HeavyFrame, OneThread, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HeavyFrame, Shared, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
