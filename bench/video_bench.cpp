// Cost per frame of the house adverts' video (the shipped 640x360, 24 fps clip):
//  - BM_DecodeFrame: decode one frame and convert it to RGBA (the worker's share);
//  - BM_PlayAndDrawFrame: one video frame end to end on a headless runtime, which waits for the
//    decoder's answer: decode, swap into the texture, upload and draw full screen on SDL's
//    software renderer. Also reports heap allocations per frame on the main thread's path.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine;

const std::string kVideo = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files/video_paint.mp4";

void BM_DecodeFrame(benchmark::State& state) {
    VideoDecoder d;
    std::string error;
    if (!d.open(kVideo, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint8_t> rgba;
    double pts = 0;
    for (auto _ : state) {
        if (!d.next(rgba, pts, error)) {
            d.rewind();
            d.next(rgba, pts, error);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.counters["width"] = d.width();
    state.counters["height"] = d.height();
}
BENCHMARK(BM_DecodeFrame)->Unit(benchmark::kMillisecond);

void BM_PlayAndDrawFrame(benchmark::State& state) {
    RuntimeOptions opts;
    opts.dataDir = "/tmp/zubby-bench";
    Runtime rt(opts);
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    GameObject* canvas = Canvas::createRoot("Canvas")->gameObject();
    GameObject* g = GameObject::createUI("Video", canvas);
    g->rectTransform()->setSize({1280, 720});
    g->addComponent<RawImage>();
    auto* player = g->addComponent<VideoPlayer>();
    player->url = kVideo;
    player->isLooping = true;
    player->prepare();
    for (int i = 0; i < 100 && !player->isPrepared(); ++i) rt.step(1.0 / 60.0);
    if (!player->isPrepared()) {
        state.SkipWithError("video did not prepare");
        return;
    }
    auto picture = SdlOffscreen::create();
    if (!picture) {
        state.SkipWithError("no offscreen picture");
        return;
    }
    player->play();
    const double frame = 1.0 / player->frameRate();
    for (int i = 0; i < 5; ++i) {
        rt.step(frame);
        picture->draw();
    }
    int64_t shownBefore = player->framesShown();
    uint64_t allocsBefore = bench::allocationCount();
    int64_t steps = 0;
    for (auto _ : state) {
        rt.step(frame);  // exactly one new video frame is due each step
        picture->draw();
        ++steps;
    }
    state.counters["video_frames_per_step"] = double(player->framesShown() - shownBefore) / double(steps);
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - allocsBefore) / double(steps);
}
BENCHMARK(BM_PlayAndDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
