// The length of a WAV file from its header alone: the byte rate of its "fmt " chunk and the size
// of its "data" chunk; and the choice between that and the Ogg reader by the file's first bytes.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

double AudioClip::wavLength(const std::string& path) {
    // Only the header is read, so no whole-file read here; a folder or device is no clip.
    if (std::error_code ec; !std::filesystem::is_regular_file(path, ec)) return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return -1;
    uint32_t byteRate = 0;
    for (;;) {
        char hdr[8];
        if (!in.read(hdr, 8)) return -1;
        uint32_t size =
            uint8_t(hdr[4]) | (uint8_t(hdr[5]) << 8) | (uint8_t(hdr[6]) << 16) | (uint32_t(uint8_t(hdr[7])) << 24);
        std::string id(hdr, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return -1;
            byteRate = uint8_t(fmt[8]) | (uint8_t(fmt[9]) << 8) | (uint8_t(fmt[10]) << 16) |
                       (uint32_t(uint8_t(fmt[11])) << 24);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return -1;
            return double(size) / double(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

double AudioClip::fileLength(const std::string& path) {
    char magic[4] = {};
    {
        std::ifstream in(path, std::ios::binary);
        if (!in.read(magic, 4)) return -1;
    }
    if (std::string(magic, 4) == "OggS") return oggLength(path);
    return wavLength(path);
}

}  // namespace engine
