// A frame of the real game in steady play: the menu, and Game1 and Game2 mid-round (no drawing),
// with the heap allocations each frame makes; Games 3, 5 and 7 at their busiest moments; and
// Game10's busiest moment, the last friend hopping into its car and the train setting off (wheels,
// sliding scenery and sky), frame by frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/AppDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/ToaTauGame10V2.h"
#include "src/games/game3/CharacterGame3Controller.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game3/ItemGame3Controller.h"
#include "src/games/game5/Game5Manager.h"
#include "src/games/game7/Game7Manager.h"
#include "src/games/game7/ItemGame7Controller.h"
#include "support/AllocCounter.h"

namespace {

using Game::Scripts::Manager::All::GameManager;

// A runtime with the whole content, at the menu.
std::unique_ptr<engine::Runtime> menuRuntime() {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = (std::filesystem::temp_directory_path() / "zubby-gameplay-bench").string();
    auto rt = std::make_unique<engine::Runtime>(opts);
    engine::Registrations::runAll(*rt);
    rt->scenes().loadSceneNow("Menu");
    return rt;
}

void BM_GameFrame(benchmark::State& state, const char* scene, const char* level) {
    auto owned = menuRuntime();
    engine::Runtime& rt = *owned;
    if (level) {
        GameManager::Instance()->SetGameLevel(Game::Scripts::Manager::All::LevelKey(level));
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
BENCHMARK_CAPTURE(BM_GameFrame, game3, "GamePlay", "GAME3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game5, "GamePlay", "GAME5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, game7, "GamePlay", "GAME7")->Unit(benchmark::kMicrosecond);

// Steps until `done` holds (at most `limit` seconds of game time).
bool stepUntil(engine::Runtime& rt, const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60.0) {
        if (done()) return true;
        rt.step(1.0 / 60.0);
    }
    return done();
}

// Brings a freshly loaded game to its busiest moment; false when it could not.
using Busy = bool (*)(engine::Runtime&);

// Game3 as a turn ends: the three friends run off, the unwanted toy shrinks, the walker crosses,
// and the next friends run in with their toys popping up.
bool game3Busy(engine::Runtime& rt) {
    using namespace Game::Scripts::Gameplay::Game3;
    Game3Manager* gm = Game3Manager::Instance();
    if (!gm || !stepUntil(
                   rt, [&] { return gm->WishesShown(); }, 20))
        return false;
    std::vector<engine::GameObject*> toys;
    for (auto& t : gm->ActiveItem()) toys.push_back(t.get());
    for (engine::GameObject* toy : toys)
        for (auto& f : gm->ActiveCharacter())
            if (Game3Manager::Friend(f.get())->Wish() == Game3Manager::Toy(toy)->ImgB().get()) {
                engine::PointerEventData drop;
                drop.pointerDrag = toy;
                Game3Manager::Friend(f.get())->onDrop(drop);
            }
    rt.advance(1.9);  // the thanks are said; the friends turn to go
    return true;
}

// Game5 while six eggs swing and pop up under the bubble, the pointer ready.
bool game5Busy(engine::Runtime& rt) {
    rt.advance(3.2);
    return Game::Scripts::Gameplay::Game5::Game5Manager::Instance() != nullptr;
}

// Game7 near its end: six objects placed and breathing, three in the column, three silhouettes
// pulsing, the box breathing and its light on.
bool game7Busy(engine::Runtime& rt) {
    using namespace Game::Scripts::Gameplay::Game7;
    Game7Manager* gm = Game7Manager::Instance();
    if (!gm || !stepUntil(
                   rt, [&] { return gm->ClickBox(); }, 6))
        return false;
    gm->FullBoxClick();
    if (!stepUntil(
            rt, [&] { return gm->CanDrag(); }, 6))
        return false;
    for (int placed = 0; placed < 6 && !gm->ActiveItem().empty(); ++placed) {
        engine::GameObject* item = gm->ActiveItem().front().get();
        auto* c = item->getComponent<ItemGame7Controller>();
        c->SetCorrectItem(true);
        gm->RemoveItem(item, gm->ShadowFor(item));
        c->ScaleItem();
        c->FadeItem();
        rt.advance(0.6);
    }
    return true;
}

// Frames of a busy moment; every `window` frames the scene is loaded again and brought back to it
// outside the timing, so every measured frame is a busy one.
void BM_BusyFrame(benchmark::State& state, const char* level, Busy busy, int window) {
    auto owned = menuRuntime();
    engine::Runtime& rt = *owned;
    auto reload = [&] {
        GameManager::Instance()->SetGameLevel(Game::Scripts::Manager::All::LevelKey(level));
        rt.scenes().loadSceneNow("GamePlay");
        rt.step(1.0 / 60.0);
        if (auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance()) score->SetMaxScore(1000);
        return busy(rt);
    };
    if (!reload()) {
        state.SkipWithError("the busy moment was not reached");
        return;
    }
    int64_t frames = 0, inWindow = 0, tweens = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        if (inWindow == window) {
            state.PauseTiming();
            reload();
            inWindow = 0;
            state.ResumeTiming();
        }
        uint64_t before = bench::allocationCount();
        rt.step(1.0 / 60.0);
        allocs += bench::allocationCount() - before;
        tweens += engine::tween::activeCount();
        ++frames;
        ++inWindow;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(frames);
    state.counters["tweens"] = double(tweens) / double(frames);
}
BENCHMARK_CAPTURE(BM_BusyFrame, game3_turn_end, "GAME3", game3Busy, 240)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusyFrame, game5_eggs_swinging, "GAME5", game5Busy, 120)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusyFrame, game7_objects_placed, "GAME7", game7Busy, 300)->Unit(benchmark::kMicrosecond);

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
    auto owned = menuRuntime();
    engine::Runtime& rt = *owned;
    GameManager::Instance()->SetGameLevel("GAME10");
    rt.scenes().loadSceneNow("GamePlay");
    rt.advance(2.0);  // the friends wait at the school
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    for (int i = 0; i < 3; ++i) {
        SeatFriend(*gm);
        rt.advance(0.6);
    }
    SeatFriend(*gm);  // the last one hops in; half a second later the train leaves
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
    state.counters["moving"] = gm->Moving() ? 1 : 0;
}
// Three seconds of frames: the hop, the whistle and most of the slide away from the school.
BENCHMARK(BM_Game10TrainLeaves)->Iterations(180)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
