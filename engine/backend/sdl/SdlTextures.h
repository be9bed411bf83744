#pragma once
// Renderer textures for engine textures, kept per renderer. PNG files are decoded once; run-time
// textures are uploaded again when their version changes. An SVG picture is rasterised once, at
// the larger of its own size (in output pixels) and the size it is first drawn at, and the
// renderer scales that one picture while it tweens; it is rasterised again, larger, only when it is
// drawn over 1.5 times wider than the picture it has, or drawn at another size for kSettleFrames
// frames in a row (then at exactly that size: unscaled copies are far cheaper). Rasterising happens on a worker thread:
// prepare() queues a picture (a scene's pictures while it loads), finish(true) waits for the queue
// (the scene-load frame), and a picture first met during play is queued and drawn from the frame
// its raster is ready (a larger one replaces the smaller one shown meanwhile). A headless run holds
// a ticket per job (AsyncWork), so on the manual clock a queued picture is there on the next frame.
// Memory: a budget (default 48 MB of texture pixels); past it, the textures drawn longest ago (not
// in the current frame) are dropped; so are those not drawn for kIdleFrames drawn frames (large
// ones kLargeIdleFrames) and those whose engine texture is gone. Prepared pictures take at most
// half the budget. On the CPU path pictures are stored premultiplied with transparent borders cut.
// Limits: one renderer per cache; rasters capped at kMaxSide pixels a side.
// Dependencies: SDL2, SDL2_image (PNG and SVG).
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/soft/OpaqueCore.h"
#include "engine/render/soft/SoftImage.h"

namespace engine {

// What a picture is drawn with: a renderer texture on an accelerated renderer, or the software
// canvas's own image (premultiplied, transparent borders trimmed) when drawing on the CPU.
struct SdlPicture {
    SDL_Texture* texture = nullptr;
    soft::Image image;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel opaque: a copy at full alpha may skip blending
    soft::PixelBox core;  // an opaque rectangle inside it (CPU pictures made from files)
    bool made = false;
    size_t bytes() const { return texture ? size_t(width) * size_t(height) * 4 : image.bytes(); }
};

class SdlTextureCache {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr size_t kDefaultBudget = size_t(48) << 20;
    static constexpr int64_t kIdleFrames = 600;  // drawn frames after which an unused texture goes
    // Large pictures (a full-screen one holds 8 MB) go sooner: a scene keeps several it shows
    // only at times (an intro, a panel, the transition cover), and the worker remakes one in a
    // few frames when it is shown again.
    static constexpr int64_t kLargeIdleFrames = 120;
    static constexpr size_t kLargeBytes = size_t(1) << 20;
    static constexpr int kSettleFrames = 30;  // frames at one size before a raster of that size

    // With a null renderer the cache makes software-canvas images instead of renderer textures.
    SdlTextureCache(SDL_Renderer* renderer, RenderStats& stats);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Output pixels per reference pixel (the picture's height over 1080), for an SVG's own size.
    void setOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1; }
    // The picture to draw `tex` with when its full width covers `drawnWidth` output pixels;
    // nullptr when it cannot be read (logged once) or its raster is not ready yet.
    const SdlPicture* get(const std::shared_ptr<Texture>& tex, float drawnWidth);
    // A scene load: beginScene(), prepare() for each of the loaded scenes' textures (an SVG is
    // queued for rasterising at its own size), then dropOtherScenes() lets go of the textures
    // no loaded scene holds (a picture that comes back later comes from the worker).
    void beginScene();
    void prepare(const std::shared_ptr<Texture>& tex);
    void dropOtherScenes();
    // Uploads the rasters the worker has finished; with `wait`, first waits for every queued one.
    void finish(bool wait);
    // Drops entries whose texture is gone and, past the budget, those drawn longest ago.
    void sweep(int64_t frame);

    // The texture's picture if it has one here (nothing is made).
    const SdlPicture* made(const Texture* tex) const;

    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }
    // Counts rasters adopted and pixels uploaded: what is drawn may change when it moves.
    uint64_t changes() const { return changes_; }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SdlPicture pic;
        uint64_t version = 0;
        bool fromFile = false;
        bool failed = false;        // a file that could not be read: logged once, not retried
        int pendingWidth = 0;       // a raster of this width is queued
        uint64_t sceneEpoch = 0;    // the last scene load that found it in a loaded scene
        float widestThisFrame = 0;  // the widest it was drawn in the frame it was last drawn
        int settleWidth = 0, settleFrames = 0;
        int64_t lastUsed = 0;
    };
    struct Job {
        const Texture* key;
        std::string path;
        int width, height;
        std::shared_ptr<void> ticket;  // an AsyncWork ticket while a headless runtime waits
        SDL_Surface* result = nullptr;
        soft::Image image;       // made from the raster on the worker for the software canvas
        soft::PixelBox core;     // its opaque core
        bool converted = false;  // `image` holds the raster
        std::string error;
    };

    Entry* lookup(const std::shared_ptr<Texture>& tex);
    int svgWidthFor(const Texture& tex, float drawnWidth) const;
    void queue(const std::shared_ptr<Texture>& tex, Entry& e, int width);
    void rasteriseNow(const std::shared_ptr<Texture>& tex, Entry& e, int width);
    void adopt(Entry& e, SDL_Surface* s, soft::Image* image, const soft::PixelBox* core);
    static void toImage(SDL_Surface* s, soft::Image& image);
    void fillPixels(Entry& e, const Texture& tex);
    void drop(Entry& e);
    void settle(Entry& e);
    void workerLoop();

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::unordered_map<const Texture*, Entry> entries_;
    int64_t frame_ = 0;
    float outputScale_ = 1;
    size_t budget_ = kDefaultBudget;
    size_t bytes_ = 0;
    size_t queuedBytes_ = 0;
    uint64_t sceneEpoch_ = 0;  // rasters queued or waiting for upload
    uint64_t changes_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    static constexpr size_t kMaxWaitingBytes = size_t(8) << 20;
    std::deque<std::unique_ptr<Job>> jobs_;    // prepared, waiting for the worker
    std::deque<std::unique_ptr<Job>> urgent_;  // met during play, waiting for the worker
    size_t resultBytes_ = 0;                   // rasters in results_
    bool preparing_ = false;
    std::vector<std::unique_ptr<Job>> results_;  // rasterised, waiting for upload
    int running_ = 0;
    bool stop_ = false;
    std::thread worker_;
    std::vector<std::unique_ptr<Job>> scratch_;
    bool sync_ = false;               // rasterise misses at once (the scene-load frame)
    std::vector<uint8_t> converted_;  // run-time pixels in the renderer's layout
};

}  // namespace engine
