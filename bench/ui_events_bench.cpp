// The UI's per-frame work: building the draw list of a busy canvas, and a frame in which a finger
// drags an item across it (a raycast per move, drag events, layout pass).
#include <benchmark/benchmark.h>

#include "app/AppDescription.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine;

// Builds one live UI scene per benchmark run and steps it by hand, so that setup stays outside the
// timed loops. The runtime is constructed before the constructor's body creates the camera,
// canvas, grid and draggable item. One benchmark only rebuilds the draw list of the settled scene;
// the other pushes pointer events into the runtime's input and steps whole frames. The item's
// listeners capture this, so a Scene must stay where it was built.
struct Scene {
    Runtime rt;
    GameObject* item = nullptr;
    explicit Scene(int count) : rt(options()) {
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>();
        Canvas* canvas = Canvas::createRoot("Canvas");
        GameObject* grid = GameObject::createUI("grid", canvas->gameObject());
        grid->rectTransform()->setSizeDelta({1800, 1000});
        grid->addComponent<RectMask>();
        auto* layout = grid->addComponent<GridLayoutGroup>();
        layout->cellSize = {60, 60};
        layout->spacing = {4, 4};
        for (int i = 0; i < count; ++i) {
            GameObject* g = GameObject::createUI("cell", grid);
            g->addComponent<Image>();
            // Every fourth cell listens for drops: 125 of 500 cells.
            if (i % 4 == 0)
                g->addComponent<EventTrigger>()->addListener(EventTriggerType::Drop, [](PointerEventData&) {});
        }
        item = GameObject::createUI("item", canvas->gameObject());
        item->addComponent<Image>();
        item->addComponent<CanvasGroup>();
        auto* tr = item->addComponent<EventTrigger>();
        // The item follows the finger, so it stops blocking raycasts once dragged; otherwise it
        // could hide the cells beneath from them.
        tr->addListener(EventTriggerType::BeginDrag,
                        [this](PointerEventData&) { item->getComponent<CanvasGroup>()->blocksRaycasts = false; });
        tr->addListener(EventTriggerType::Drag, [this](PointerEventData& d) {
            Vec3 w = Camera::main()->screenToWorldPoint({d.position.x, d.position.y, 0});
            item->transform().setPosition({w.x, w.y, 0});
        });
        rt.advanceFrames(3);
    }
    // Static because the constructor calls it to initialise rt, before any member exists.
    static RuntimeOptions options() {
        RuntimeOptions o = zubby::runtimeOptions();
        o.dataDir = "/tmp/zubby-bench";
        return o;
    }
};

void BM_CollectDrawList(benchmark::State& state) {
    Scene s(int(state.range(0)));
    ui::DrawList list;
    // Untimed first call, so growing the list's storage is not counted in the allocations.
    ui::collectDrawList(list);
    uint64_t before = bench::allocationCount();
    int64_t n = 0;
    for (auto _ : state) {
        ui::collectDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
        ++n;
    }
    state.counters["allocs_per_call"] = double(bench::allocationCount() - before) / double(n);
    state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_CollectDrawList)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDragging(benchmark::State& state) {
    Scene s(int(state.range(0)));
    auto& in = s.rt.inputState();
    in.push({InputEventType::PointerDown, 0, {960, 540}});
    s.rt.step(1.0 / 60.0);
    float x = 960;
    // Five moves of 20 take x from 960 to 1060.
    for (int i = 0; i < 5; ++i) {  // begin the drag, let vectors reach their size
        x += 20;
        in.push({InputEventType::PointerMove, 0, {x, 540}});
        s.rt.step(1.0 / 60.0);
    }
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        // Moves 7 per frame and jumps back to 200 once past 1800: from 1060, the 106th timed frame
        // reaches 1802 and the next starts again at 200. No release is pushed, so the pointer
        // stays down throughout.
        x = x > 1800 ? 200 : x + 7;
        in.push({InputEventType::PointerMove, 0, {x, 540}});
        s.rt.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
}
BENCHMARK(BM_FrameWhileDragging)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
