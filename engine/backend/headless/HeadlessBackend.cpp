#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Runtime.h"

namespace engine {

bool HeadlessBackend::init(Runtime&) { return true; }

bool HeadlessBackend::pumpEvents(Runtime& runtime) { return !runtime.quitRequested(); }

std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
