// Tween updates per frame: our library against tweeny (Debian libtweeny-dev) on the same work,
// with heap allocations per frame in steady state.
//   Position: 10,000 concurrent world-position tweens (OutQuad, 1 s, looping), each writing its
//             transform every frame.
//   Value:    10,000 float tweens writing into an array (no scene objects): ours straight into the
//             float, and through a callback as the game's older code does.
//   Churn:    100 short tweens made and finished every frame (pool reuse).
//   Kill:     killing one target's tween (and making it again) beside N tweens of other targets;
//             the time should not grow with N.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <vector>

#include "app/AppDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "support/AllocCounter.h"

namespace {

namespace tw = engine::tween;
constexpr float kDt = 1.0f / 60.0f;

engine::RuntimeOptions options() {
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = "/tmp/zubby-bench";
    return opts;
}

engine::Vec3 endFor(int i) { return {float(i % 100) * 0.1f, float(i / 100) * 0.1f, 0}; }

std::vector<engine::Transform*> makeObjects(int count) {
    std::vector<engine::Transform*> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(&engine::GameObject::create("o")->transform());
    return out;
}

void report(benchmark::State& state, uint64_t allocsBefore, int64_t frames, int count) {
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - allocsBefore) / double(frames);
    state.SetItemsProcessed(frames * count);  // items = tween updates
}

void BM_Ours_PositionTweens(benchmark::State& state) {
    engine::Runtime rt(options());
    const int count = int(state.range(0));
    auto objects = makeObjects(count);
    auto& engine = tw::TweenEngine::current();
    for (int i = 0; i < count; ++i) tw::moveTo(objects[i], endFor(i), 1.0f)->setLoops(-1);
    for (int i = 0; i < 3; ++i) engine.update(kDt, kDt);  // all started
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.update(kDt, kDt);
        ++frames;
    }
    report(state, before, frames, count);
}
BENCHMARK(BM_Ours_PositionTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Tweeny_PositionTweens(benchmark::State& state) {
    engine::Runtime rt(options());
    const int count = int(state.range(0));
    auto objects = makeObjects(count);
    using T3 = tweeny::tween<float, float, float>;
    std::vector<T3> tweens;
    tweens.reserve(count);
    for (int i = 0; i < count; ++i) {
        engine::Vec3 e = endFor(i);
        tweens.push_back(
            tweeny::from(0.0f, 0.0f, 0.0f).to(e.x, e.y, e.z).during(1000).via(tweeny::easing::quadraticOut));
    }
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            T3& t = tweens[i];
            if (t.progress() >= 1.0f) t.seek(0.0f, true);
            const auto& v = t.step(int32_t(16));
            objects[i]->setPosition({v[0], v[1], v[2]});
        }
        ++frames;
    }
    report(state, before, frames, count);
}
BENCHMARK(BM_Tweeny_PositionTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 endless float tweens, each made by `make` for its slot.
template <class Make>
void runValueTweens(benchmark::State& state, Make make) {
    engine::Runtime rt(options());
    const int count = int(state.range(0));
    std::vector<float> values(count);
    auto& engine = tw::TweenEngine::current();
    for (int i = 0; i < count; ++i) make(&values[i], float(i))->setLoops(-1);
    for (int i = 0; i < 3; ++i) engine.update(kDt, kDt);
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.update(kDt, kDt);
        ++frames;
    }
    benchmark::DoNotOptimize(values.data());
    report(state, before, frames, count);
}

void BM_Ours_ValueTweens(benchmark::State& state) {
    runValueTweens(state, [](float* slot, float end) { return tw::floatTo(slot, end, 1.0f); });
}
BENCHMARK(BM_Ours_ValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Ours_ValueTweensCallback(benchmark::State& state) {
    runValueTweens(state,
                   [](float* slot, float end) { return tw::floatTo(0, end, 1.0f, [slot](float v) { *slot = v; }); });
}
BENCHMARK(BM_Ours_ValueTweensCallback)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Tweeny_ValueTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<float> values(count);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(count);
    for (int i = 0; i < count; ++i)
        tweens.push_back(tweeny::from(0.0f).to(float(i)).during(1000).via(tweeny::easing::quadraticOut));
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto& t = tweens[i];
            if (t.progress() >= 1.0f) t.seek(0.0f, true);
            values[i] = t.step(int32_t(16));
        }
        ++frames;
    }
    benchmark::DoNotOptimize(values.data());
    report(state, before, frames, count);
}
BENCHMARK(BM_Tweeny_ValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short-lived tweens: made, finished and recycled every frame.
void BM_Ours_Churn(benchmark::State& state) {
    engine::Runtime rt(options());
    const int perFrame = int(state.range(0));
    auto objects = makeObjects(perFrame);
    auto& engine = tw::TweenEngine::current();
    auto frame = [&] {
        for (int i = 0; i < perFrame; ++i) tw::moveTo(objects[i], endFor(i), 0.01f);
        engine.update(kDt, kDt);
    };
    for (int i = 0; i < 5; ++i) frame();
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    report(state, before, frames, perFrame);
}
BENCHMARK(BM_Ours_Churn)->Arg(100)->Unit(benchmark::kMicrosecond);

// One target's tween killed and made again, beside range(0) tweens on other targets.
void BM_Ours_KillByTarget(benchmark::State& state) {
    engine::Runtime rt(options());
    const int others = int(state.range(0));
    auto objects = makeObjects(others + 1);
    auto& engine = tw::TweenEngine::current();
    for (int i = 0; i < others; ++i) tw::moveTo(objects[i + 1], endFor(i), 1.0f)->setLoops(-1);
    engine.update(kDt, kDt);
    engine::Transform* target = objects[0];
    tw::moveTo(target, {1, 1, 0}, 1.0f);
    uint64_t before = bench::allocationCount();
    int64_t kills = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.kill(target));
        tw::moveTo(target, {1, 1, 0}, 1.0f);
        if (++kills % 256 == 0) {  // sweeps the killed ones back to the pool, untimed
            state.PauseTiming();
            engine.update(kDt, kDt);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_kill"] = double(bench::allocationCount() - before) / double(std::max<int64_t>(1, kills));
}
BENCHMARK(BM_Ours_KillByTarget)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

// 1,000 endless yoyo sequences of three steps, for the cost of the timeline walk.
void BM_Ours_Sequences(benchmark::State& state) {
    engine::Runtime rt(options());
    const int count = int(state.range(0));
    auto objects = makeObjects(count);
    auto& engine = tw::TweenEngine::current();
    for (int i = 0; i < count; ++i) {
        auto seq = tw::sequence();
        seq->append(tw::moveTo(objects[i], endFor(i), 0.3f))
            ->append(tw::scaleTo(objects[i], 1.2f, 0.3f))
            ->appendCallback([] {})
            ->append(tw::localRotateTo(objects[i], {0, 0, 15}, 0.3f))
            ->setLoops(-1, tw::LoopType::Yoyo);
    }
    for (int i = 0; i < 3; ++i) engine.update(kDt, kDt);
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.update(kDt, kDt);
        ++frames;
    }
    report(state, before, frames, count);
}
BENCHMARK(BM_Ours_Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
