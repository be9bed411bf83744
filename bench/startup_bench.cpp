// Start-up to the first drawn menu frame: a fresh runtime, the content registered, the start-up
// scene loaded, frames stepped until "Menu" is the active scene, then that frame drawn offscreen.
// The textures are cached per process, so later iterations show the warm cost; the first
// iteration's time is reported apart as the cold start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/AppDescription.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"

namespace {

double startToMenuFrame(bool draw) {
    auto t0 = std::chrono::steady_clock::now();
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = (std::filesystem::temp_directory_path() / "zubby-startup-bench").string();
    engine::Runtime rt(opts);
    engine::Registrations::runAll(rt);
    rt.scenes().loadSceneNow("Startup");
    for (int i = 0; i < 600 && rt.scenes().activeSceneName() != "Menu"; ++i) rt.step(1.0 / 60.0);
    rt.step(1.0 / 60.0);  // the menu's first frame
    if (draw) {
        static auto picture = engine::SdlOffscreen::create();
        if (picture) picture->draw();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    static double cold = -1;
    for (auto _ : state) {
        double s = startToMenuFrame(state.range(0) != 0);
        if (cold < 0 && state.range(0) != 0) cold = s;
    }
    if (state.range(0) != 0) state.counters["cold_start_ms"] = cold * 1000.0;
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
