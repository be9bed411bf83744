#pragma once
// The FFmpeg libraries, opened on first use instead of at process start. Linked directly they and
// the hundred-odd libraries they pull in (encoders, network protocols, TLS) cost some 25 MB of
// resident memory in every run, although only a few screens ever play a video.
// Include only where FFmpeg's own headers may go (the decoder).
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

struct FfmpegLibraries {
// clang-format off
#define ENGINE_FFMPEG_FUNCTIONS(X) \
    X(av_dict_free) \
    X(av_dict_set) \
    X(av_find_best_stream) \
    X(av_frame_alloc) \
    X(av_frame_free) \
    X(av_frame_unref) \
    X(av_log_set_level) \
    X(av_packet_alloc) \
    X(av_packet_free) \
    X(av_packet_unref) \
    X(av_read_frame) \
    X(av_seek_frame) \
    X(av_strerror) \
    X(avcodec_alloc_context3) \
    X(avcodec_flush_buffers) \
    X(avcodec_free_context) \
    X(avcodec_is_open) \
    X(avcodec_open2) \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame) \
    X(avcodec_send_packet) \
    X(avformat_close_input) \
    X(avformat_find_stream_info) \
    X(avformat_open_input) \
    X(avformat_seek_file) \
    X(avio_size) \
    X(sws_getCachedContext) \
    X(sws_scale) \
    X(sws_freeContext)
// clang-format on
#define ENGINE_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_POINTER)
#undef ENGINE_FFMPEG_POINTER

    // Opens the libraries of the major versions this was built against, once per process; later
    // calls give the same answer. nullptr with the reason when one is missing or lacks a function.
    static const FfmpegLibraries* load(std::string& error);
};

}  // namespace engine
