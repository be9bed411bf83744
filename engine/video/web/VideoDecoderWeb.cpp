// VideoDecoder in the browser build, which carries no FFmpeg: every open() fails with one reason,
// so a house advert's video is skipped as a file that cannot play would be.
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const std::string&, std::string& error) {
    error = "this build decodes no video";
    return false;
}

void VideoDecoder::close() {}

bool VideoDecoder::next(std::vector<uint8_t>&, double&, std::string& error) {
    error = "this build decodes no video";
    return false;
}

bool VideoDecoder::rewind() { return false; }

}  // namespace engine
