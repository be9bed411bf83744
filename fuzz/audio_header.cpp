// The length of packaged WAV and Ogg Vorbis clips, read from their headers (the readers take a
// path, so each input is written to a file of this process first).
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/zubby-fuzz-audio-" + std::to_string(::getpid());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    double seconds = engine::AudioClip::fileLength(path);
    if (std::isnan(seconds)) std::abort();
    return 0;
}
