/*
 * Opens a video file through the run-time-loaded FFmpeg libraries and hands out its frames one at
 * a time as RGBA pixels with a time in seconds. open() must succeed first: it checks the size
 * limits, sets up the decoder, reads the whole file once to find truncation, decodes one frame as
 * a trial and rewinds. After that next() feeds packets to the codec and receive() converts what
 * comes out. These steps share one demuxer position, one codec state, one reusable packet and one
 * reusable frame, so calls on a decoder must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include <mutex>

#include "engine/video/FfmpegLibraries.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
}

namespace engine {

namespace {

// Set by the first open() that finds the libraries; everything else runs only on an open decoder.
const FfmpegLibraries* g_av = nullptr;
// Dereferences g_av unchecked, so it may be reached only after loadLibraries() has returned true.
// close() keeps to this by calling it only for handles that are set.
const FfmpegLibraries& av() { return *g_av; }

// The handles are held untyped; each cast must match the type open() stored.
AVFormatContext* fmt(void* p) { return static_cast<AVFormatContext*>(p); }
AVCodecContext* cdc(void* p) { return static_cast<AVCodecContext*>(p); }

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av().av_strerror(code, buf, sizeof buf);
    return buf;
}

// Opens the libraries on first use. Their own messages go to stderr; our callers log one line of
// their own instead.
bool loadLibraries(std::string& error) {
    static std::once_flag once;
    const FfmpegLibraries* libs = FfmpegLibraries::load(error);
    if (!libs) return false;
    // Runs only after a successful load, so a failure does not use up the flag. It also orders the
    // write of g_av before its use when decoders open on several threads. The log level is global
    // to the process.
    std::call_once(once, [libs] {
        libs->av_log_set_level(AV_LOG_QUIET);
        g_av = libs;
    });
    return true;
}

}  // namespace

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() { close(); }

// Can be repeated and works on a half-opened decoder, since each handle is tested by itself;
// open() relies on this at its start and on failure.
void VideoDecoder::close() {
    if (sws_) av().sws_freeContext(static_cast<SwsContext*>(sws_));
    sws_ = nullptr;
    if (frame_) {
        AVFrame* f = static_cast<AVFrame*>(frame_);
        // The free functions null only the local pointer they are given, so the member is cleared
        // separately.
        av().av_frame_free(&f);
    }
    frame_ = nullptr;
    if (packet_) {
        AVPacket* p = static_cast<AVPacket*>(packet_);
        av().av_packet_free(&p);
    }
    packet_ = nullptr;
    if (codec_) {
        AVCodecContext* c = cdc(codec_);
        av().avcodec_free_context(&c);
    }
    codec_ = nullptr;
    if (format_) {
        AVFormatContext* f = fmt(format_);
        av().avformat_close_input(&f);
    }
    format_ = nullptr;
    stream_ = -1;
    width_ = height_ = 0;
    flushing_ = false;
    lastPts_ = -1;
}

bool VideoDecoder::open(const std::string& path, std::string& error) {
    close();
    // Takes the reason by value and sets error before close(), so a failed open() leaves no
    // handles behind.
    auto fail = [&](std::string why) {
        error = std::move(why);
        close();
        return false;
    };
    std::string missing;
    if (!loadLibraries(missing)) return fail(missing);
    AVFormatContext* f = nullptr;
    if (int rc = av().avformat_open_input(&f, path.c_str(), nullptr, nullptr); rc < 0)
        return fail("cannot open " + path + ": " + avError(rc));
    // Stored at once, so that each later failure path releases it through close().
    format_ = f;
    auto tooLarge = [&](int w, int h) {
        return fail("video of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than the limit of " +
                    std::to_string(maxWidth_) + "x" + std::to_string(maxHeight_));
    };
    // Reading the stream info decodes a few frames: refuse a size the container's header gives
    // first, and hold those probing decoders to the limit too (a raw stream names no size).
    auto oversized = [&]() -> const AVCodecParameters* {
        for (unsigned i = 0; i < f->nb_streams; ++i) {
            const AVCodecParameters* p = f->streams[i]->codecpar;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO && (p->width > maxWidth_ || p->height > maxHeight_)) return p;
        }
        return nullptr;
    };
    if (const AVCodecParameters* p = oversized()) return tooLarge(p->width, p->height);
    // FFmpeg expects one dictionary per stream existing at this call. It may leave unused entries
    // in them, hence the freeing afterwards.
    std::vector<AVDictionary*> probeOptions(f->nb_streams, nullptr);
    // This bounds only the area: with a limit of 1920x1080 (2073600 pixels), a 4096x500 frame
    // (2048000) would pass. The sides are therefore compared separately as well.
    std::string maxPixels = std::to_string(int64_t(maxWidth_) * int64_t(maxHeight_));
    for (AVDictionary*& d : probeOptions) av().av_dict_set(&d, "max_pixels", maxPixels.c_str(), 0);
    int info = av().avformat_find_stream_info(f, probeOptions.empty() ? nullptr : probeOptions.data());
    for (AVDictionary*& d : probeOptions) av().av_dict_free(&d);
    // Probing may have filled in sizes the header lacked. Checked before the probe's result, so an
    // oversized video is reported as such.
    if (const AVCodecParameters* p = oversized()) return tooLarge(p->width, p->height);
    if (info < 0) return fail("not a video file: " + avError(info));
    // The image readers take a lone picture for a one-frame video; a picture is not a video.
    std::string reader = f->iformat && f->iformat->name ? f->iformat->name : "";
    if (reader == "image2" || reader.find("_pipe") != std::string::npos) return fail("not a video file: a picture");
    const AVCodec* decoder = nullptr;
    stream_ = av().av_find_best_stream(f, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return fail("no video stream with a decoder");
    AVStream* st = f->streams[stream_];
    if (st->codecpar->width <= 0 || st->codecpar->height <= 0) return fail("video stream without a frame size");
    if (st->codecpar->width > maxWidth_ || st->codecpar->height > maxHeight_)
        return tooLarge(st->codecpar->width, st->codecpar->height);

    AVCodecContext* c = av().avcodec_alloc_context3(decoder);
    codec_ = c;
    if (!c || av().avcodec_parameters_to_context(c, st->codecpar) < 0) return fail("cannot set up the decoder");
    c->thread_count = 1;  // one worker per player is enough for advert-sized videos
    c->max_pixels = int64_t(maxWidth_) * int64_t(maxHeight_);
    if (int rc = av().avcodec_open2(c, decoder, nullptr); rc < 0)
        return fail("cannot open the decoder: " + avError(rc));
    // Opening the codec can change the size taken from the container, so it is checked again
    // before it becomes the output size.
    if (c->width > maxWidth_ || c->height > maxHeight_) return tooLarge(c->width, c->height);

    width_ = c->width;
    height_ = c->height;
    timeBase_ = av_q2d(st->time_base);
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameDuration_ = 1.0 / av_q2d(rate);
    // In stream ticks; receive() subtracts it so that playback starts near 0. With a time base of
    // 1/90000 and a start of 9000, timestamp 12000 becomes 3000/90000, about 0.033 s.
    startPts_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    // The stream's duration is in its own ticks, the container's in microseconds: 5000000 there
    // gives 5 s.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        duration_ = double(st->duration) * timeBase_;
    else if (f->duration > 0)
        duration_ = double(f->duration) / AV_TIME_BASE;

    frame_ = av().av_frame_alloc();
    packet_ = av().av_packet_alloc();
    if (!frame_ || !packet_) return fail("out of memory");
    if (!scanPackets(error)) return fail(error);

    // The first frame must decode; then start over, so playback begins with it.
    std::vector<uint8_t> probe;
    double pts = 0;
    std::string why;
    if (!next(probe, pts, why)) return fail(why.empty() ? "no frame decodes" : why);
    if (!rewind()) return fail("cannot seek back to the start");
    return true;
}

// Demuxes to the end without decoding, then rewinds. Needs stream_ and packet_ set.
bool VideoDecoder::scanPackets(std::string& error) {
    AVFormatContext* f = fmt(format_);
    AVPacket* p = static_cast<AVPacket*>(packet_);
    int64_t fileSize = f->pb ? av().avio_size(f->pb) : -1;
    int64_t videoPackets = 0;
    for (;;) {
        int rc = av().av_read_frame(f, p);
        if (rc == AVERROR_EOF) break;
        if (rc < 0) {
            error = "damaged file: " + avError(rc);
            return false;
        }
        // A packet at 990 of 20 bytes overruns a 1000-byte file. An unknown file size or packet
        // position is negative and turns the test off.
        bool outside = fileSize > 0 && p->pos >= 0 && p->pos + p->size > fileSize;
        bool corrupt = (p->flags & AV_PKT_FLAG_CORRUPT) != 0;
        if (p->stream_index == stream_) ++videoPackets;
        // Unreferencing resets the packet's fields, so the tests above are kept in locals first.
        av().av_packet_unref(p);
        if (outside || corrupt) {
            error = "file is cut off";
            return false;
        }
    }
    // Zero when the container gives no frame count; then a single video packet is enough.
    int64_t expected = f->streams[stream_]->nb_frames;
    if (videoPackets == 0 || (expected > 0 && videoPackets < expected)) {
        error = "file is cut off (" + std::to_string(videoPackets) + " of " +
                std::to_string(expected > 0 ? expected : 1) + " frames)";
        return false;
    }
    if (!rewind()) {
        error = "cannot seek back to the start";
        return false;
    }
    return true;
}

bool VideoDecoder::rewind() {
    if (!format_) return false;
    // Seeks to a keyframe at or before the start; if that fails, the whole file is sought to time
    // 0 instead.
    if (av().av_seek_frame(fmt(format_), stream_, startPts_, AVSEEK_FLAG_BACKWARD) < 0 &&
        av().avformat_seek_file(fmt(format_), -1, INT64_MIN, 0, INT64_MAX, 0) < 0)
        return false;
    // Drops frames buffered from the old position, and lets a drained codec accept packets again.
    if (codec_ && av().avcodec_is_open(cdc(codec_))) av().avcodec_flush_buffers(cdc(codec_));
    flushing_ = false;
    lastPts_ = -1;
    return true;
}

// False covers "needs more input", the end, a decoding error and an oversized frame alike; next()
// answers each by reading on until drained.
bool VideoDecoder::receive(std::vector<uint8_t>& rgba, double& pts) {
    AVFrame* fr = static_cast<AVFrame*>(frame_);
    if (av().avcodec_receive_frame(cdc(codec_), fr) < 0) return false;
    if (fr->width > maxWidth_ || fr->height > maxHeight_) {
        av().av_frame_unref(fr);
        return false;
    }
    int64_t raw = fr->best_effort_timestamp != AV_NOPTS_VALUE ? fr->best_effort_timestamp : fr->pts;
    // Without a timestamp the frame follows the last one. After a rewind lastPts_ is -1, so at
    // 0.04 s per frame the first gives -0.96, clamped to 0, and the second 0.04.
    pts = raw != AV_NOPTS_VALUE ? double(raw - startPts_) * timeBase_ : lastPts_ + frameDuration_;
    if (pts < 0) pts = 0;
    lastPts_ = pts;
    // The context is reused while size and format stay the same. Scaling to width_ x height_ keeps
    // the output size fixed even if frames change size midway.
    sws_ = av().sws_getCachedContext(static_cast<SwsContext*>(sws_), fr->width, fr->height, AVPixelFormat(fr->format),
                                     width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    size_t bytes = size_t(width_) * size_t(height_) * 4;
    if (rgba.size() != bytes) rgba.resize(bytes);
    if (sws_) {
        uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        // Rows are packed without padding, matching the buffer size above.
        int stride[4] = {width_ * 4, 0, 0, 0};
        av().sws_scale(static_cast<SwsContext*>(sws_), fr->data, fr->linesize, 0, fr->height, dst, stride);
    }
    av().av_frame_unref(fr);
    return true;
}

bool VideoDecoder::next(std::vector<uint8_t>& rgba, double& pts, std::string& error) {
    error.clear();
    if (!format_) return false;
    AVFormatContext* f = fmt(format_);
    AVPacket* p = static_cast<AVPacket*>(packet_);
    for (;;) {
        // Tried before reading, because one packet can yield several frames and the codec must be
        // emptied before it takes more.
        if (receive(rgba, pts)) return true;
        if (flushing_) return false;  // drained: the end of the stream
        int rc = av().av_read_frame(f, p);
        if (rc < 0) {
            if (rc != AVERROR_EOF) error = "damaged file: " + avError(rc);
            flushing_ = true;
            // A null packet starts draining, which releases frames the codec held back for
            // reordering.
            av().avcodec_send_packet(cdc(codec_), nullptr);
            continue;
        }
        // Packets of other streams, such as audio, are dropped.
        if (p->stream_index == stream_) {
            int sent = av().avcodec_send_packet(cdc(codec_), p);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av().av_packet_unref(p);
                error = "cannot decode: " + avError(sent);
                return false;
            }
        }
        av().av_packet_unref(p);
    }
}

}  // namespace engine
