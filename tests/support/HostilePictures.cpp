/*
 * Builds small JPEG and PNG pictures and variants whose headers declare a size the pixel data does
 * not have. The declaring functions start from the ordinary picture and overwrite the size fields
 * in place, so the byte count stays the same. For PNG the header checksum is then recomputed, so a
 * decoder gets as far as the size instead of stopping at a checksum error.
 */
#include "support/HostilePictures.h"

#include <string>

#include "engine/render/ImageCodec.h"

namespace testing_support {

namespace {
// Hex text, two digits per byte, which smallJpeg turns into bytes.
const char* kJpegHex =
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d"
    "283a333d3c3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffdb004301111212181518"
    "2f1a1a2f63423842636363636363636363636363636363636363636363636363636363636363636363636363636363636363"
    "6363636363636363ffc00011080008000803012200021101031101ffc4001f00000105010101010101000000000000000001"
    "02030405060708090a0bffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114"
    "328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a53545556"
    "5758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5"
    "b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffc4001f010003"
    "0101010101010101010000000000000102030405060708090a0bffc400b51100020102040403040705040400010277000102"
    "031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35"
    "363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495"
    "969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9ea"
    "f2f3f4f5f6f7f8f9faffda000c03010002110311003f00cba28a2b88fa63ffd9";

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Handles one bit per step. 0u - (c & 1u) is all ones when the low bit is set and zero
        // otherwise, so the constant is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// Most significant byte first, as PNG stores its numbers: 16384 becomes 00 00 40 00.
void putBig32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
}  // namespace

std::vector<uint8_t> smallJpeg() {
    std::string hex = kJpegHex;
    std::vector<uint8_t> out;
    // The bound i + 1 < size ensures that two digits remain for every byte.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> smallPng() {
    std::vector<uint8_t> rgba(8 * 8 * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 40;
        rgba[i + 1] = 160;
        rgba[i + 2] = 220;
        rgba[i + 3] = 255;
    }
    return engine::image_codec::encodePng(8, 8, rgba.data());
}

std::vector<uint8_t> jpegDeclaring(uint16_t width, uint16_t height) {
    auto b = smallJpeg();
    // Starts behind the two-byte start marker, and i + 9 < size keeps the highest write, b[i + 8],
    // inside the buffer. Only the first match is changed. The height comes before the width, high
    // byte first: 65500 is written as ff dc.
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xff && b[i + 1] == 0xc0) {  // SOF0: length(2) precision(1) height(2) width(2)
            b[i + 5] = uint8_t(height >> 8);
            b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8);
            b[i + 8] = uint8_t(width);
            break;
        }
    return b;
}

std::vector<uint8_t> pngDeclaring(uint32_t width, uint32_t height) {
    auto b = smallPng();
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ... then the CRC over
    // type and data (17 bytes) at offset 29.
    putBig32(&b[16], width);
    putBig32(&b[20], height);
    // Must follow both size writes, since the sum covers them: 17 bytes from offset 12 are the 4
    // of the type and the 13 of the data.
    putBig32(&b[29], crc32(&b[12], 17));
    return b;
}

}  // namespace testing_support
