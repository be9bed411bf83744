/*
 * Runs a worker thread that opens the file, then decodes frames into a ring, while the main thread
 * takes the due ones out in onUpdate(). Both sides meet in Shared, under its mutex. Pixel buffers
 * circulate: the worker takes one from the free list, fills it and queues it, and the main thread
 * swaps it with the texture's and returns the old one. prepare() has to finish, seen by a later
 * onUpdate(), before play() can start the clock.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {
constexpr int kRingFrames = 4;
}

struct VideoPlayer::Shared {
    std::mutex m;
    std::condition_variable cv;
    bool quit = false;
    bool prepareDone = false, prepareOk = false, eof = false;
    bool looping = false;
    std::string error;
    int width = 0, height = 0;
    double frameDuration = 0;
    // Decoded frames in presentation order: a fixed ring, so nothing allocates while playing.
    Frame ring[kRingFrames];
    // The oldest frame is at head and new ones go in count slots after it, wrapping: with head 3
    // and count 2 the next lands in slot 1. Nothing checks for overflow, because only kRingFrames
    // buffers circulate.
    int head = 0, count = 0;
    std::vector<std::vector<uint8_t>> free;
    // Headless only: the worker holds a ticket (one count on the runtime's AsyncWork counter) while
    // it has work, so manual-clock frames wait for it.
    std::shared_ptr<AsyncCounter> counter;
    bool holding = false;

    Frame& front() { return ring[head]; }
    void popFront() {
        head = (head + 1) % kRingFrames;
        --count;
    }
    void pushBack(Frame f) {
        ring[(head + count) % kRingFrames] = std::move(f);
        ++count;
    }
    // The flag keeps this to one count on the counter however often it is called, so a single
    // letGo() balances it.
    void hold() {
        if (counter && !holding) {
            counter->add();
            holding = true;
        }
    }
    void letGo() {
        if (holding) counter->done();
        holding = false;
    }
    // Takes the ticket here, not in the worker, so it is already held before the worker has woken
    // up. After eof there is nothing left to decode, so none is taken.
    void wakeWorker() {  // under m
        if (!eof) hold();
        cv.notify_one();
    }
};

VideoPlayer::~VideoPlayer() { stopWorker(); }

void VideoPlayer::onDestroy() { stopWorker(); }

// Safe to repeat: without state or a running thread it does nothing. The worker looks at quit only
// between decoder calls, so the join can block until the current open() or next() returns.
void VideoPlayer::stopWorker() {
    if (shared_) {
        {
            std::lock_guard lk(shared_->m);
            shared_->quit = true;
            shared_->letGo();
        }
        shared_->cv.notify_all();
    }
    if (worker_.joinable()) worker_.join();
    if (shared_) shared_->letGo();
    shared_.reset();
}

void VideoPlayer::prepare() {
    // The old thread must be joined first, since assigning to a joinable std::thread ends the
    // program.
    stopWorker();
    prepared_ = failed_ = playing_ = false;
    waitingPrepare_ = true;
    clock_ = 0;
    lastShownPts_ = -1;
    framesShown_ = 0;
    shared_ = std::make_shared<Shared>();
    shared_->looping = isLooping;
    if (Runtime::exists() && Runtime::current().options().headless) {
        shared_->counter = Runtime::current().asyncCounter();
        shared_->hold();
    }
    // Captures copies and the shared state but not the player, so later changes to url or the size
    // limits wait for the next prepare().
    worker_ = std::thread([s = shared_, path = url, w = maxWidth, h = maxHeight] {
        VideoDecoder decoder;
        decoder.setMaxSize(w, h);
        std::string error;
        bool ok = decoder.open(path, error);
        {
            std::lock_guard lk(s->m);
            s->prepareDone = true;
            s->prepareOk = ok;
            s->error = error;
            s->width = decoder.width();
            s->height = decoder.height();
            s->frameDuration = decoder.frameDuration();
            if (!ok) {
                s->letGo();
                return;
            }
            for (int i = 0; i < kRingFrames; ++i)
                s->free.emplace_back(size_t(decoder.width()) * size_t(decoder.height()) * 4);
        }
        double offset = 0, last = 0;
        for (;;) {
            std::vector<uint8_t> buffer;
            bool loop;
            {
                std::unique_lock lk(s->m);
                for (;;) {
                    if (s->quit) return;
                    if (!s->free.empty() && !s->eof) break;
                    // No free buffer or no more frames: the ticket goes back before sleeping, or
                    // manual-clock frames would keep waiting.
                    s->letGo();
                    s->cv.wait(lk);
                }
                buffer = std::move(s->free.back());
                s->free.pop_back();
                loop = s->looping;
            }
            double pts = 0;
            bool got = decoder.next(buffer, pts, error);
            // Later passes continue the timeline, because the player's clock is not reset: if the
            // last frame was at 0.9 s and frames last 0.1 s, the offset becomes 1.0 and the first
            // frame plays again at 1.0. A decoding error is not looped over.
            if (!got && loop && error.empty() && decoder.rewind()) {
                offset = last + decoder.frameDuration();
                got = decoder.next(buffer, pts, error);
            }
            std::lock_guard lk(s->m);
            if (got) {
                last = pts + offset;
                s->pushBack(Frame{std::move(buffer), last});
            } else {
                s->free.push_back(std::move(buffer));
                s->eof = true;
                s->error = error;
            }
        }
    });
}

// On an unprepared player this at most starts prepare(); playback needs another play() once
// prepared. After a failure only an explicit prepare() tries again.
void VideoPlayer::play() {
    if (!prepared_) {
        if (!waitingPrepare_ && !failed_ && !url.empty()) prepare();
        return;
    }
    playing_ = true;
    calm_.set(isActiveAndEnabled());
}

void VideoPlayer::pause() { playing_ = false; }

void VideoPlayer::stop() {
    stopWorker();
    playing_ = prepared_ = waitingPrepare_ = false;
    clock_ = 0;
    lastShownPts_ = -1;
}

void VideoPlayer::onDisable() { calm_.set(false); }

void VideoPlayer::onUpdate() {
    calm_.set(playing_);
    if (!shared_) return;
    if (waitingPrepare_) {
        bool done, ok;
        std::string error;
        {
            std::lock_guard lk(shared_->m);
            done = shared_->prepareDone;
            ok = shared_->prepareOk;
            error = shared_->error;
            width_ = shared_->width;
            height_ = shared_->height;
            frameDuration_ = shared_->frameDuration;
        }
        if (!done) return;
        waitingPrepare_ = false;
        if (!ok) {
            failed_ = true;
            Log::error("Video: cannot prepare " + url + ": " + error);
            stopWorker();
            if (errorReceived) errorReceived(error);
            return;
        }
        prepared_ = true;
        if (!texture_ || texture_->width != width_ || texture_->height != height_)
            texture_ = Texture::fromPixels(width_, height_, std::vector<uint8_t>(size_t(width_) * height_ * 4, 0));
        RawImage* target = targetImage ? targetImage.get() : gameObject()->getComponent<RawImage>();
        if (target) target->setTexture(texture_);
        if (prepareCompleted) prepareCompleted();
        if (!shared_) return;  // stopped from the callback
    }
    if (!playing_) return;
    {
        std::lock_guard lk(shared_->m);
        shared_->looping = isLooping;
    }
    clock_ += Time::unscaledDeltaTime();
    presentDueFrames();
}

void VideoPlayer::presentDueFrames() {
    bool ended = false;
    {
        std::lock_guard lk(shared_->m);
        Shared& s = *shared_;
        // A frame is due once the clock reaches it; of several due frames only the newest is shown.
        bool shown = false;
        // With frames at 0, 0.033 and 0.067 and the clock at 0.05, the first is recycled unseen,
        // the second is shown and the third stays queued. The small tolerance absorbs rounding in
        // the summed clock.
        while (s.count > 0 && s.front().pts <= clock_ + 1e-6) {
            Frame f = std::move(s.front());
            s.popFront();
            bool newest = s.count == 0 || s.front().pts > clock_ + 1e-6;
            if (newest) {
                std::swap(texture_->rgba, f.rgba);
                lastShownPts_ = f.pts;
                shown = true;
            }
            shared_->free.push_back(std::move(f.rgba));
            shared_->wakeWorker();
        }
        if (shown) {
            ++texture_->version;
            ++framesShown_;
        }
        // The last frame keeps its full duration: shown at 0.9 s with 0.1 s frames, playback ends
        // at 1.0.
        ended = s.eof && s.count == 0 && clock_ >= lastShownPts_ + frameDuration_;
        if (ended && !shared_->error.empty()) Log::error("Video: " + url + ": " + shared_->error);
    }
    // Called after the lock is released, since a callback may call stop(), which locks the same
    // non-recursive mutex.
    if (ended) {
        playing_ = false;
        if (loopPointReached) loopPointReached();
    }
}

}  // namespace engine
