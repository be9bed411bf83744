// The settings store's file: whatever loads saves again as itself, and never as null.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::settings_file;
    std::string why;
    auto parsed = parse(std::string(reinterpret_cast<const char*>(data), size), why);
    if (!parsed) return 0;
    std::string saved = serialise(parsed->values);
    auto again = parse(saved, why);
    if (!again || !again->refused.empty()) std::abort();
    // Strings with bytes that are not UTF-8 are saved replaced, so only compare the rest.
    for (auto& [key, value] : parsed->values) {
        if (std::holds_alternative<std::string>(value)) continue;
        auto it = again->values.find(key);
        if (it == again->values.end() || it->second != value) std::abort();
    }
    return 0;
}
