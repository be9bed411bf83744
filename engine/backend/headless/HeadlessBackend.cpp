#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Runtime.h"

namespace engine {

bool HeadlessBackend::init(Runtime&) { return true; }

bool HeadlessBackend::pumpEvents(Runtime& runtime) {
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
