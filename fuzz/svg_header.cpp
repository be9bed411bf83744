// The declared size of packaged SVG art.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int w = 0, h = 0;
    // Accepted art must declare both sides from 1 to 16384; abort() makes anything else a crash
    // the fuzzer reports. Refused input passes.
    if (engine::Texture::svgDeclaredSize(std::string(reinterpret_cast<const char*>(data), size), w, h))
        if (w < 1 || h < 1 || w > 16384 || h > 16384) std::abort();
    return 0;
}
