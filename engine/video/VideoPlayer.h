#pragma once
// Plays a video file into a texture at the video's own frame rate, on real (unscaled) time, so it
// runs while the game's time scale is 0. A RawImage on the same object (or `targetImage`) shows it.
//
//   player->url = path; player->prepare();            // opens and checks the file off the main thread
//   ... each frame: if (player->isPrepared()) player->play();
//
// Decoding runs on one worker thread per player that keeps a few frames ahead in a small ring of
// buffers; the main thread only swaps the due frame's buffer into the texture (no copy, no
// allocation once running), so a frame never waits on the decoder. A late frame is skipped, not
// waited for. On a headless runtime the worker holds an AsyncWork ticket while it has work, so on
// the manual clock the ring is full before every frame and runs are repeatable.
//
// A playing video holds the runtime's calm (Calm.h), so a window shows it at the full frame rate.
//
// A file that is not a video, or is cut off, fails prepare with one error line
// ("Video: cannot prepare <path>: <reason>"); isPrepared() stays false and hasFailed() is true.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Calm.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class RawImage;

class VideoPlayer : public Component {
public:
    ~VideoPlayer() override;

    std::string url;  // file path of the video
    bool isLooping = false;
    // A video larger than this fails prepare before any frame is decoded.
    int maxWidth = VideoDecoder::kDefaultMaxSide;
    int maxHeight = VideoDecoder::kDefaultMaxSide;
    Ref<RawImage> targetImage;  // null: the RawImage on this object, if any

    void prepare();
    bool isPrepared() const { return prepared_; }
    bool hasFailed() const { return failed_; }
    void play();
    void pause();
    // Stops, rewinds and forgets the prepared file; prepare again to replay.
    void stop();
    bool isPlaying() const { return playing_; }

    int width() const { return width_; }
    int height() const { return height_; }
    double frameRate() const { return frameDuration_ > 0 ? 1.0 / frameDuration_ : 0; }
    double time() const { return clock_; }  // seconds of video played
    // The texture the frames land in (made at prepare, the video's size).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int64_t framesShown() const { return framesShown_; }

    std::function<void()> prepareCompleted;
    std::function<void(const std::string&)> errorReceived;
    std::function<void()> loopPointReached;  // the last frame has been shown (each loop)

    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Frame {
        std::vector<uint8_t> rgba;
        double pts = 0;
    };
    struct Shared;  // state the worker and the main thread share, under its mutex

    void stopWorker();
    void presentDueFrames();

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    std::shared_ptr<Texture> texture_;
    bool prepared_ = false, failed_ = false, playing_ = false, waitingPrepare_ = false;
    int width_ = 0, height_ = 0;
    double frameDuration_ = 0, clock_ = 0, lastShownPts_ = -1;
    int64_t framesShown_ = 0;
    CalmHold calm_{CalmSource::Video};  // held while playing and enabled
};

}  // namespace engine
