// A frame of the real game in steady play: the menu, and Game1 and Game2 mid-round (no drawing),
// with the heap allocations each frame makes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDescription.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/GameManager.h"
#include "support/AllocCounter.h"

namespace {

using Game::Scripts::Manager::All::GameManager;

void BM_GameFrame(benchmark::State& state, const char* scene, const char* level) {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = (std::filesystem::temp_directory_path() / "zubby-gameplay-bench").string();
    engine::Runtime rt(opts);
    engine::Registrations::runAll(rt);
    rt.scenes().loadSceneNow("Menu");
    if (level) {
        GameManager::Instance()->SetGameLevel(level);
        rt.scenes().loadSceneNow(scene);
    }
    rt.advance(12.0);  // past the intro: the game waits for the child's move
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
}
BENCHMARK_CAPTURE(BM_GameFrame, menu, "Menu", nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game1, "GamePlay", "GAME1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game2, "GamePlay", "GAME2")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
