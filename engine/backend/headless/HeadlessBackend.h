#pragma once
// Headless backend: no window, no device, a manual clock of exactly 1/60 s per frame (unless an
// ambient rate is asked for: then calm frames are 1/ambientFps s, as a window would pace them).
// Input comes from a script of timed pointer and key events (tests, the autoplay bot).
// Limits: no drawing of its own; screenshots need a renderer service registered by another backend.
#include <functional>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Input.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(BackendOptions options = {}) : options_(std::move(options)) {}
    bool init(Runtime& runtime) override;
    bool pumpEvents(Runtime& runtime) override;
    // 1/60 s; 1/ambientFps while calm when the options ask for it.
    double frameDelta() override;
    void endFrame(Runtime&) override {}

private:
    BackendOptions options_;
    double step_ = 1.0 / 60.0;
};

}  // namespace engine
