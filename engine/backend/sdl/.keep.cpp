// Placeholder until the SDL backend lands: this build has no window.
#include "engine/backend/Backend.h"

namespace engine {
std::unique_ptr<Backend> createSdlBackend(const BackendOptions&) { return nullptr; }
}  // namespace engine
