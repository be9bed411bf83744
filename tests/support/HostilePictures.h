#pragma once
// Small pictures for tests of outside input: a real 8x8 JPEG and PNG, and copies whose header
// declares another size (the PNG's header checksum made right, so only the size is wrong).
#include <cstdint>
#include <vector>

namespace testing_support {

std::vector<uint8_t> smallJpeg();  // 8x8, baseline
std::vector<uint8_t> smallPng();   // 8x8 RGBA
// The same bytes with the frame header (JPEG SOF0) or IHDR declaring width x height.
std::vector<uint8_t> jpegDeclaring(uint16_t width, uint16_t height);
std::vector<uint8_t> pngDeclaring(uint32_t width, uint32_t height);

}  // namespace testing_support
