// A frame of the real game in steady play: the menu, and Game1 and Game2 mid-round (no drawing),
// with the heap allocations each frame makes; and Game10's busiest moment, the last friend hopping
// into its car and the train setting off (wheels, sliding scenery and sky), frame by frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/GameManager.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/ToaTauGame10V2.h"
#include "support/AllocCounter.h"

namespace {

using Game::Scripts::Manager::All::GameManager;

engine::RuntimeOptions BenchOptions() {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    engine::RuntimeOptions opts;
    opts.dataDir = (std::filesystem::temp_directory_path() / "zubby-gameplay-bench").string();
    return opts;
}

// The content set up, the menu open, and then `scene` on `level` when one is given.
void Open(engine::Runtime& rt, const char* scene, const char* level) {
    engine::Registrations::runAll(rt);
    rt.scenes().loadSceneNow("Menu");
    if (level) {
        GameManager::Instance()->SetGameLevel(level);
        rt.scenes().loadSceneNow(scene);
    }
}

// Steps one frame per iteration and reports the heap allocations a frame makes.
void StepFrames(benchmark::State& state, engine::Runtime& rt) {
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
}

void BM_GameFrame(benchmark::State& state, const char* scene, const char* level) {
    engine::Runtime rt(BenchOptions());
    Open(rt, scene, level);
    rt.advance(12.0);  // past the intro: the game waits for the child's move
    StepFrames(state, rt);
}
BENCHMARK_CAPTURE(BM_GameFrame, menu, "Menu", nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game1, "GamePlay", "GAME1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game2, "GamePlay", "GAME2")->Unit(benchmark::kMicrosecond);

// Drops a waiting friend on the car of its colour, as the child's finger would end a drag there.
void SeatFriend(Game::Scripts::Gameplay::Game10V2::Game10ManagerV2& gm) {
    using namespace Game::Scripts::Gameplay::Game10V2;
    CharacterGame10V2* f = gm._activeCharacter.front().get();
    for (auto& car : gm._toaTau)
        if (auto* c = car->getComponent<ToaTauGame10V2>(); c->Color() == f->ItemColor()) {
            engine::PointerEventData data;
            data.pointerDrag = f->gameObject();
            c->onDrop(data);
        }
}

void BM_Game10TrainLeaves(benchmark::State& state) {
    using Game::Scripts::Gameplay::Game10V2::Game10ManagerV2;
    engine::Runtime rt(BenchOptions());
    Open(rt, "GamePlay", "GAME10");
    rt.advance(2.0);  // the friends wait at the school
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    for (int i = 0; i < 3; ++i) {
        SeatFriend(*gm);
        rt.advance(0.6);
    }
    SeatFriend(*gm);  // the last one hops in; half a second later the train leaves
    StepFrames(state, rt);
    state.counters["moving"] = gm->Moving() ? 1 : 0;
}
// Three seconds of frames: the hop, the whistle and most of the slide away from the school.
BENCHMARK(BM_Game10TrainLeaves)->Iterations(180)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
