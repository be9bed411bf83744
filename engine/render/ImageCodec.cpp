/*
 * Tells PNG from JPEG by the leading bytes, decodes either into tightly packed RGBA bytes and
 * encodes such bytes as PNG. decode goes through readHeader and withinLimit before it sizes its
 * buffer, then hands the same bytes to libpng or TurboJPEG. A failed read gives an empty optional
 * and a reason in error, while encodePng only gives an empty vector. Nothing is kept between
 * calls: each one has its own png_image or TurboJPEG handle.
 */
#include "engine/render/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace engine::image_codec {

namespace {
constexpr uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The length is tested first, so the comparison cannot read past a shorter buffer.
bool isPng(const uint8_t* data, size_t size) { return size >= 8 && std::memcmp(data, kPngMagic, 8) == 0; }
bool isJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

// The largest input handed to either library (their APIs take 32-bit or long sizes).
constexpr size_t kMaxInputBytes = size_t(1) << 30;

// Frees the decompressor on every return path. h is null when tjInitDecompress fails, so users
// test it before each use.
struct TjHandle {
    tjhandle h = tjInitDecompress();
    ~TjHandle() {
        if (h) tjDestroy(h);
    }
};

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The product is taken in 64 bits, where two positive ints cannot overflow it. A picture of
// exactly maxPixels passes: 8192x8192 fits a limit of 67108864.
bool withinLimit(int w, int h, uint64_t maxPixels, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "the picture declares no size";
        return false;
    }
    if (uint64_t(w) * uint64_t(h) > maxPixels) {
        error =
            "the picture declares " + sizeText(w, h) + " pixels, more than the limit of " + std::to_string(maxPixels);
        return false;
    }
    return true;
}
}  // namespace

std::optional<Header> readHeader(const uint8_t* data, size_t size, std::string& error) {
    if (!data || size == 0 || size > kMaxInputBytes) {
        error = size ? "the picture is too large to read" : "no picture data";
        return std::nullopt;
    }
    if (isPng(data, size)) {
        // The size is in IHDR, the first chunk: read it by hand, so a header alone is enough.
        if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) {
            error = "not a readable PNG: no IHDR";
            return std::nullopt;
        }
        // Big-endian, as PNG stores numbers: bytes 0, 0, 1, 0 give 256. Width sits at offsets 16
        // to 19 and height at 20 to 23, hence the 24 bytes demanded above.
        auto big32 = [&](size_t at) {
            return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
        };
        uint32_t w = big32(16), h = big32(20);
        // Header holds ints, so anything above INT32_MAX would turn negative in the casts below.
        if (w == 0 || h == 0 || w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) {
            error = "not a readable PNG: a size of " + std::to_string(w) + "x" + std::to_string(h);
            return std::nullopt;
        }
        return Header{Format::Png, int(w), int(h)};
    }
    if (isJpeg(data, size)) {
        TjHandle tj;
        int w = 0, h = 0, subsamp = 0, colorspace = 0;
        // The handle is tested first, here and in the message, because tjGetErrorStr2 needs a live
        // one.
        if (!tj.h ||
            tjDecompressHeader3(tj.h, data, static_cast<unsigned long>(size), &w, &h, &subsamp, &colorspace) != 0) {
            error = std::string("not a readable JPEG: ") + (tj.h ? tjGetErrorStr2(tj.h) : "no decoder");
            return std::nullopt;
        }
        return Header{Format::Jpeg, w, h};
    }
    error = "neither PNG nor JPEG";
    return std::nullopt;
}

std::optional<Image> decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error) {
    auto header = readHeader(data, size, error);
    // Both checks fill error themselves, so there is nothing to add here.
    if (!header || !withinLimit(header->width, header->height, maxPixels, error)) return std::nullopt;
    Image out;
    out.width = header->width;
    out.height = header->height;
    if (header->format == Format::Png) {
        png_image image;
        // libpng's simplified API wants the struct zeroed and its version set before the first
        // call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, data, size)) {
            error = std::string("not a readable PNG: ") + image.message;
            png_image_free(&image);
            return std::nullopt;
        }
        // Must follow the begin call, which fills in the file's own format, and precede
        // PNG_IMAGE_SIZE, which depends on it: as RGBA, 10x10 pixels take 400 bytes.
        image.format = PNG_FORMAT_RGBA;
        out.rgba.resize(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means packed rows, top row first. On success libpng releases its own
        // state, so only the failure path calls png_image_free.
        if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
            error = std::string("the PNG does not decode: ") + image.message;
            png_image_free(&image);
            return std::nullopt;
        }
        return out;
    }
    TjHandle tj;
    // Widened before multiplying, since the byte count can exceed an int even when both sides fit.
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    // LIMITSCANS: more than 500 scans is refused; STOPONWARNING: damaged data is no picture.
    if (!tj.h || tjDecompress2(tj.h, data, static_cast<unsigned long>(size), out.rgba.data(), out.width, 0, out.height,
                               TJPF_RGBA, TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING) != 0) {
        error = std::string("the JPEG does not decode: ") + (tj.h ? tjGetErrorStr2(tj.h) : "no decoder");
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !rgba) return out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    // Two passes: without a buffer libpng only reports the bytes needed, then the second call
    // writes them and sets the count used. rgba must hold width * height * 4 bytes; that is not
    // checked here.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, rgba, 0, nullptr) || bytes == 0) return out;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, rgba, 0, nullptr)) return {};
    out.resize(bytes);
    return out;
}

}  // namespace engine::image_codec
