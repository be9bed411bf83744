#pragma once
// Decodes the video stream of a file into RGBA frames, one at a time, on the FFmpeg libraries
// (libavformat, libavcodec, libswscale). Not thread-safe: one thread uses a decoder at a time.
//
// open() checks the whole file before it says yes: the container must parse, hold a video stream
// with a decoder, every packet must lie inside the file and (when the container counts its frames)
// all of them must be there, and the first frame must decode. So a file that is not a video or was
// cut off fails at open() with one readable reason, never halfway through playback. A video
// larger than the size limit is refused from its header, before the decoder is opened; the
// decoder itself is held to as many pixels, so a stream that grows later fails to decode.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Largest frame accepted (both > 0); set before open().
    void setMaxSize(int width, int height) {
        maxWidth_ = width;
        maxHeight_ = height;
    }
    static constexpr int kDefaultMaxSide = 4096;

    // False with the reason in `error` (the decoder is then closed).
    bool open(const std::string& path, std::string& error);
    void close();
    bool isOpen() const { return format_ != nullptr; }

    int width() const { return width_; }
    int height() const { return height_; }
    double frameDuration() const { return frameDuration_; }  // seconds per frame at the stream's rate
    double duration() const { return duration_; }            // seconds of the whole stream

    // Decodes the next frame into `rgba` (width * height * 4 bytes, row 0 at the top; resized only
    // when its size differs) with its presentation time in seconds from the start. False at the
    // end of the stream or on a decoding error (`error` then says which; empty at a clean end).
    bool next(std::vector<uint8_t>& rgba, double& pts, std::string& error);
    // Back to the first frame; false when the file cannot seek.
    bool rewind();

private:
    bool scanPackets(std::string& error);
    bool receive(std::vector<uint8_t>& rgba, double& pts);

    void* format_ = nullptr;  // AVFormatContext*
    void* codec_ = nullptr;   // AVCodecContext*
    void* sws_ = nullptr;     // SwsContext*
    void* frame_ = nullptr;   // AVFrame*
    void* packet_ = nullptr;  // AVPacket*
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    int maxWidth_ = kDefaultMaxSide, maxHeight_ = kDefaultMaxSide;
    double timeBase_ = 0, frameDuration_ = 1.0 / 30, duration_ = 0;
    int64_t startPts_ = 0;
    bool flushing_ = false;
    double lastPts_ = -1;
};

}  // namespace engine
