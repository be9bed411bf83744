// One frame of the loop with 10,000 active objects, each with an updating component.
#include <benchmark/benchmark.h>

#include "app/AppDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AllocCounter.h"

namespace {

// Measures the cost of Runtime::step when every Spinner changes its own rotation on each update,
// so the transform write is timed along with the update call. Objects are created and warmed up
// before the timed loop.
struct Spinner : engine::Component {
    float angle = 0;
    void onUpdate() override {
        angle += 1.0f;
        transform().setLocalEulerAngles({0, 0, angle});
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = "/tmp/zubby-bench";
    engine::Runtime rt(opts);
    const int count = int(state.range(0));
    engine::GameObject* root = engine::GameObject::create("root");
    for (int i = 0; i < count; ++i) engine::GameObject::create("o", root)->addComponent<Spinner>();
    rt.advanceFrames(3);  // starts done, vectors at capacity
    // Read after the warm-up, so setup allocations stay out of the per-frame figure.
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
    // Counts one item per object per frame: 100 frames of 10,000 objects report 1,000,000.
    state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
