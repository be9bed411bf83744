// Downloaded advert videos: the container and stream checks of VideoDecoder::open and its first
// frame, bounded by the input's size (the file is written per input, as the game keeps it).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/zubby-fuzz-video-" + std::to_string(::getpid()) + ".mp4";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    engine::VideoDecoder decoder;
    std::string error;
    if (decoder.open(path, error)) {
        std::vector<uint8_t> rgba;
        double pts = 0;
        for (int i = 0; i < 3 && decoder.next(rgba, pts, error); ++i) {
        }
    }
    return 0;
}
