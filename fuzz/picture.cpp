// Downloaded pictures (and the default advert's, kept on disk): header read, limit, decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::image_codec;
    std::string error;
    auto header = readHeader(data, size, error);
    // The game's own limit for outside pictures (the "VeyAds config" default).
    auto image = decode(data, size, 2048 * 2048, error);
    if (image) {
        if (!header || header->width != image->width || header->height != image->height) std::abort();
        if (image->rgba.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
        if (image->width * image->height <= 64 * 64) {
            auto png = encodePng(image->width, image->height, image->rgba.data());
            auto again = decode(png.data(), png.size(), 64 * 64, error);
            if (!again || again->rgba != image->rgba) std::abort();
        }
    }
    return 0;
}
