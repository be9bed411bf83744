// The length of an Ogg Vorbis stream from two small reads: the sample rate in its identification
// header (the first page) and the granule position (samples so far) of its last page. Opening a
// decoder for it would build the whole codebook setup, a millisecond and some hundred KB per clip.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t le64(const unsigned char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

constexpr size_t kPageHeader = 27;                 // "OggS", version, flags, granule, serial, sequence, crc, segments
constexpr size_t kMaxPage = 27 + 255 + 255 * 255;  // so the tail read always holds the last page's start

}  // namespace

double AudioClip::oggLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    unsigned char first[kPageHeader + 255 + 30];
    if (!in.read(reinterpret_cast<char*>(first), kPageHeader) || std::memcmp(first, "OggS", 4) != 0) return -1;
    const int segments = first[26];
    if (!in.read(reinterpret_cast<char*>(first + kPageHeader), segments + 30)) return -1;
    const unsigned char* id = first + kPageHeader + segments;  // packet type 1, "vorbis", version, channels, rate
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return -1;
    const uint32_t rate = le32(id + 12);
    const uint32_t serial = le32(first + 14);
    if (rate == 0) return -1;

    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, std::streamoff(kMaxPage));
    std::vector<unsigned char> buf(static_cast<size_t>(tail));
    in.seekg(size - tail);
    if (!in.read(reinterpret_cast<char*>(buf.data()), tail) || buf.size() < kPageHeader) return -1;
    for (size_t i = buf.size() - kPageHeader + 1; i-- > 0;) {
        const unsigned char* p = buf.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || le32(p + 14) != serial) continue;
        const uint64_t granule = le64(p + 6);
        if (granule == ~uint64_t(0)) continue;  // a page on which no packet ends
        const double seconds = double(granule) / rate;
        return seconds > 0 ? seconds : -1;  // a stream cut off after its headers
    }
    return -1;
}

}  // namespace engine
