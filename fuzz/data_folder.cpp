// The other small files of the data folder: the kept device id and push token (their shapes), and
// the names the start-up sweep takes for temporary files or short paths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/StoredIds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::stored_ids::isDeviceId(text) && (text.size() < 16 || text.size() > 64)) std::abort();
    if (engine::stored_ids::isPushToken(text) && text.find('\n') != std::string::npos) std::abort();
    if (engine::Files::isTemporaryName(text) && text.find(".tmp") == std::string::npos) std::abort();
    if (engine::Files::isSafeShortPath(text) && (text.empty() || text[0] == '/')) std::abort();
    return 0;
}
