#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/AsyncWork.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

bool HeadlessBackend::init(Runtime&) { return true; }

bool HeadlessBackend::pumpEvents(Runtime& runtime) {
    // Worker answers land before the next frame, whatever the machine's speed.
    if (!AsyncWork::waitIdle(std::chrono::seconds(10)))
        Log::warning("Headless: a worker answer took over 10 s; going on without it");
    if (beforeFrame) beforeFrame(runtime);
    return !runtime.quitRequested();
}

void HeadlessBackend::endFrame(Runtime& runtime) {
    if (afterFrame) afterFrame(runtime);
}

std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
