/*
 * Runs the engine on computed frame times instead of measured ones; the loop ends when the runtime
 * itself has a quit request.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Runtime.h"

namespace engine {

bool HeadlessBackend::init(Runtime&) { return true; }

bool HeadlessBackend::pumpEvents(Runtime& runtime) { return !runtime.quitRequested(); }

double HeadlessBackend::frameDelta() {
    if (options_.ambientFps > 0 && Runtime::exists()) {
        // Rounds to the nearest whole rate, since a quotient just under 60 would otherwise
        // truncate to 59.
        const int full = int(1.0 / step_ + 0.5);
        const int fps = Runtime::current().calm().frameRate(full, options_.ambientFps);
        if (fps != full) return 1.0 / fps;
    }
    return step_;
}

std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
