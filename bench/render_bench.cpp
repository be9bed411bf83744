// One drawn frame of 2,000 sprites (canvas images of SVG art, a few turned) and 200 texts on
// SDL's software renderer into the offscreen 1920x1080 picture. Reports the time per frame, heap
// allocations per frame and how many texts were rasterised per frame once warm (should be 0:
// unchanged texts are never rasterised again).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/AppDescription.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine;

void BM_DrawFrame(benchmark::State& state) {
    RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = "/tmp/zubby-bench";
    Runtime rt(opts);
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    GameObject* canvas = Canvas::createRoot("Canvas")->gameObject();

    const char* art[] = {"art/items/hat_red.svg", "art/items/scarf_blue.svg", "art/items/gloves_green.svg",
                         "art/items/hat_yellow.svg"};
    const int sprites = int(state.range(0)), texts = int(state.range(1));
    for (int i = 0; i < sprites; ++i) {
        GameObject* g = GameObject::createUI("Item", canvas);
        g->rectTransform()->setAnchoredPosition({float(i % 50) * 38 - 930, float(i / 50) * 26 - 520});
        g->rectTransform()->setSize({64, 64});
        if (i % 7 == 0) g->transform().setLocalEulerAngles({0, 0, float(i % 90)});
        g->addComponent<Image>()->setSprite(Sprite::load(art[i % 4]));
    }
    for (int i = 0; i < texts; ++i) {
        GameObject* g = GameObject::createUI("Label", canvas);
        g->rectTransform()->setAnchoredPosition({float(i % 10) * 190 - 860, float(i / 10) * 52 - 500});
        g->rectTransform()->setSize({180, 50});
        auto* t = g->addComponent<Text>();
        t->setText("Label " + std::to_string(i));
        t->fontSize = 30;
        t->outline = i % 2 == 0;
    }
    auto picture = SdlOffscreen::create();
    if (!picture) {
        state.SkipWithError("no offscreen picture");
        return;
    }
    // Warm: rasterise art and texts, vectors at capacity, and let the art settle at the size it is
    // drawn at (a raster of that size arrives after SdlTextureCache::kSettleFrames, 30, frames).
    for (int i = 0; i < 35; ++i) {
        rt.step(1.0 / 60.0);
        picture->draw();
    }
    if (const char* shot = std::getenv("ZUBBY_BENCH_SHOT")) picture->savePng(shot);  // to look at the frame
    int64_t rendersBefore = picture->stats().textRenders;
    uint64_t allocsBefore = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        picture->draw();
        ++frames;
    }
    state.counters["text_renders_per_frame"] = double(picture->stats().textRenders - rendersBefore) / double(frames);
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - allocsBefore) / double(frames);
    state.counters["items_drawn"] = double(picture->stats().items);
    state.counters["texts_rasterised_total"] = double(picture->stats().textRenders);
}
BENCHMARK(BM_DrawFrame)->Args({2000, 200})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
