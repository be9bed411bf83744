#pragma once
// PNG and JPEG bytes to RGBA pixels and back, for pictures from outside (downloads, the default
// advert kept on disk) as well as our own art. Decoding goes through Debian's libpng (simplified
// API) and libjpeg-turbo (TurboJPEG), both maintained and fuzzed for hostile input; nothing else is
// accepted. The size is read from the header first and a picture over `maxPixels` is refused before
// any pixel buffer exists, so a tiny file that declares a huge size costs nothing. JPEGs with more
// than 500 scans (a progressive file built to take seconds per frame) and any decoder warning
// (truncated or damaged data) are refused too. Safe to call on any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::image_codec {

enum class Format { Png, Jpeg };

struct Header {
    Format format = Format::Png;
    int width = 0, height = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row 0 is the top row
};

// Our own art may be large; outside pictures get their own, smaller limit from their caller.
inline constexpr uint64_t kDefaultMaxPixels = uint64_t(8192) * 8192;

// None (with `error`) for bytes that are neither PNG nor JPEG or whose header does not read.
std::optional<Header> readHeader(const uint8_t* data, size_t size, std::string& error);
// None (with `error`) when undecodable or larger than `maxPixels` (checked from the header).
std::optional<Image> decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error);
// PNG bytes of `width` x `height` RGBA pixels (top row first); empty on failure.
std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba);

}  // namespace engine::image_codec
