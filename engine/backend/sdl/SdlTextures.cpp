// Texture cache of the SDL renderer. See SdlTextures.h for limits.
#include "engine/backend/sdl/SdlTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AsyncWork.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// A raster that is at least this much narrower than it is drawn is made again, larger.
constexpr float kUpgradeRatio = 1.5f;

// Pictures are kept as ARGB8888, the layout SDL's software blitters have fast paths for (a
// blended copy of any other layout goes pixel by pixel through a generic converter).
SDL_Surface* toBlitFormat(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Whether every pixel of an ARGB8888 surface is opaque.
bool allOpaque(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// In the layout the rasteriser gives (the CPU canvas takes it as it is) or, for a renderer, ARGB8888.
SDL_Surface* rasterise(const std::string& path, int w, int h, bool asMade) {
    SDL_Surface* s = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    }
    return asMade ? s : toBlitFormat(s);
}

}  // namespace

const SdlPicture* SdlTextureCache::made(const Texture* tex) const {
    auto it = entries_.find(tex);
    if (it == entries_.end() || !it->second.pic.made || it->second.owner.expired()) return nullptr;
    return &it->second.pic;
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, RenderStats& stats) : renderer_(renderer), stats_(stats) {}

SdlTextureCache::~SdlTextureCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (auto& j : jobs_)
        if (j->result) SDL_FreeSurface(j->result);
    for (auto& j : urgent_)
        if (j->result) SDL_FreeSurface(j->result);
    for (auto& j : results_)
        if (j->result) SDL_FreeSurface(j->result);
    for (auto& [k, e] : entries_)
        if (e.pic.texture) SDL_DestroyTexture(e.pic.texture);
}

void SdlTextureCache::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Pictures met during play come first; prepared ones wait while the rasters not yet
        // uploaded pass kMaxWaitingBytes, so a scene's pictures are not all held twice at once.
        wake_.wait(lock,
                   [this] { return stop_ || !urgent_.empty() || (!jobs_.empty() && resultBytes_ < kMaxWaitingBytes); });
        if (stop_) return;
        auto& from = urgent_.empty() ? jobs_ : urgent_;
        std::unique_ptr<Job> job = std::move(from.front());
        from.pop_front();
        ++running_;
        lock.unlock();
        job->result = rasterise(job->path, job->width, job->height, !renderer_);
        if (!job->result) job->error = IMG_GetError();
        if (job->result && !renderer_) {
            // The software canvas's image is made here too, so the main thread only adopts it.
            toImage(job->result, job->image);
            job->core = soft::opaqueCore(job->image);
            SDL_FreeSurface(job->result);
            job->result = nullptr;
            job->converted = true;
        }
        const size_t bytes = job->converted ? job->image.bytes()
                             : job->result  ? size_t(job->result->w) * size_t(job->result->h) * 4
                                            : 0;
        std::shared_ptr<void> ticket = std::move(job->ticket);
        lock.lock();
        --running_;
        resultBytes_ += bytes;
        results_.push_back(std::move(job));
        done_.notify_all();
        ticket.reset();  // the next headless frame may start: the raster is there to upload
    }
}

int SdlTextureCache::svgWidthFor(const Texture& tex, float drawnWidth) const {
    float own = float(std::max(1, tex.width)) * outputScale_;
    int w = std::min(kMaxSide, int(std::ceil(std::max(own, drawnWidth) - 0.01f)));
    // Tall pictures are capped by their height.
    double aspect = double(tex.height) / std::max(1, tex.width);
    if (double(w) * aspect > kMaxSide) w = std::max(1, int(kMaxSide / aspect));
    return w;
}

static int heightFor(const Texture& tex, int w) {
    return std::clamp(int(std::lround(double(w) * tex.height / std::max(1, tex.width))), 1, SdlTextureCache::kMaxSide);
}

void SdlTextureCache::queue(const std::shared_ptr<Texture>& tex, Entry& e, int width) {
    auto job = std::make_unique<Job>();
    job->key = tex.get();
    job->path = tex->path;
    job->width = width;
    job->height = heightFor(*tex, width);
    // A picture met during play holds up the next headless frame until it is ready; prepared
    // ones are waited for by the scene-load frame's draw instead.
    const bool urgent = !preparing_;
    if (urgent && Runtime::exists() && Runtime::current().options().headless) job->ticket = AsyncWork::begin();
    e.pendingWidth = width;
    queuedBytes_ += size_t(job->width) * size_t(job->height) * 4;
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
        (urgent ? urgent_ : jobs_).push_back(std::move(job));
    }
    wake_.notify_one();
}

void SdlTextureCache::rasteriseNow(const std::shared_ptr<Texture>& tex, Entry& e, int width) {
    SDL_Surface* s = rasterise(tex->path, width, heightFor(*tex, width), !renderer_);
    if (!s) {
        Log::error("Texture: cannot load " + tex->path + " (" + IMG_GetError() + ")");
        ++stats_.missingTextures;
        e.failed = true;
        return;
    }
    adopt(e, s, nullptr, nullptr);
}

// Straight from the rasteriser's RGBA or an ARGB8888 surface; anything else is converted first.
// A full-screen raster is 8 MB: no copy of it is made on the way, and the rasteriser's RGBA is
// consumed as it is read (callers free the surface right after).
void SdlTextureCache::toImage(SDL_Surface* s, soft::Image& image) {
    SDL_Surface* own = nullptr;
    const Uint32 f = s->format->format;
    if (!(f == SDL_PIXELFORMAT_ARGB8888 || (f == SDL_PIXELFORMAT_RGBA32 && s->pitch == s->w * 4))) {
        own = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!own) {
            image.clear();
            return;
        }
        s = own;
    }
    SDL_LockSurface(s);
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888)
        image.assign(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, true);
    else  // the raster is freed right after: its pages go back as they are read
        image.takeRGBA(static_cast<uint8_t*>(s->pixels), s->w, s->h);
    SDL_UnlockSurface(s);
    if (own) SDL_FreeSurface(own);
}

// Takes either a surface (freed here) or a software-canvas image made on the worker.
void SdlTextureCache::adopt(Entry& e, SDL_Surface* s, soft::Image* image, const soft::PixelBox* core) {
    drop(e);
    e.fromFile = true;
    ++stats_.textureLoads;
    ++changes_;
    SdlPicture& p = e.pic;
    if (renderer_) {
        if (!s) return;
        p.width = s->w;
        p.height = s->h;
        p.opaque = allOpaque(s);
        p.texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!p.texture) return;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    } else {
        if (s) {
            toImage(s, p.image);
            SDL_FreeSurface(s);
            p.core = soft::opaqueCore(p.image);
        } else if (image) {
            p.image = std::move(*image);
            p.core = core ? *core : soft::PixelBox{};
        } else {
            return;
        }
        p.width = p.image.width();
        p.height = p.image.height();
        p.opaque = p.image.opaque();
    }
    p.made = true;
    bytes_ += p.bytes();
    ++stats_.texturesCreated;
}

void SdlTextureCache::drop(Entry& e) {
    if (!e.pic.made) return;
    bytes_ -= std::min(bytes_, e.pic.bytes());
    if (e.pic.texture) SDL_DestroyTexture(e.pic.texture);
    e.pic.texture = nullptr;
    e.pic.image.clear();
    e.pic.core = {};
    e.pic.made = false;
}

void SdlTextureCache::finish(bool wait) {
    sync_ = wait;
    // While waiting, each raster is uploaded as it comes, so a scene's pictures are never all
    // held twice (raster and texture) at once.
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (wait)
                done_.wait(lock,
                           [this] { return !results_.empty() || (jobs_.empty() && urgent_.empty() && running_ == 0); });
            if (results_.empty()) return;
            scratch_.swap(results_);
            resultBytes_ = 0;
        }
        wake_.notify_one();
        for (auto& job : scratch_) {
            queuedBytes_ -= std::min(queuedBytes_, size_t(job->width) * size_t(job->height) * 4);
            auto it = entries_.find(job->key);
            bool alive = it != entries_.end() && !it->second.owner.expired();
            if (!alive) {
                if (job->result) SDL_FreeSurface(job->result);
                continue;
            }
            Entry& e = it->second;
            e.pendingWidth = 0;
            if (!job->result && !job->converted) {
                Log::error("Texture: cannot load " + job->path + " (" + job->error + ")");
                ++stats_.missingTextures;
                if (!e.pic.made) e.failed = true;
                continue;
            }
            adopt(e, job->result, &job->image, &job->core);
        }
        scratch_.clear();  // releases the tickets
        if (!wait) return;
    }
}

SdlTextureCache::Entry* SdlTextureCache::lookup(const std::shared_ptr<Texture>& tex) {
    auto it = entries_.find(tex.get());
    if (it != entries_.end()) {
        if (it->second.owner.lock() == tex) return &it->second;
        drop(it->second);  // the address was reused by a new texture
        entries_.erase(it);
    }
    Entry& e = entries_[tex.get()];
    e.owner = tex;
    e.version = tex->version;
    e.lastUsed = frame_;
    return &e;
}

void SdlTextureCache::beginScene() { ++sceneEpoch_; }

void SdlTextureCache::dropOtherScenes() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sceneEpoch != sceneEpoch_ && !it->second.pendingWidth) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::prepare(const std::shared_ptr<Texture>& tex) {
    if (!tex) return;
    Entry* e = lookup(tex);
    e->sceneEpoch = sceneEpoch_;
    if (!tex->rgba.empty() || !tex->isSvg()) return;
    if (e->pic.made || e->failed || e->pendingWidth) return;
    // Prepared pictures take at most half the budget, leaving room for what is drawn; the rest
    // come from the worker when they are first drawn.
    int w = svgWidthFor(*tex, 0);
    if (bytes_ + queuedBytes_ + size_t(w) * size_t(heightFor(*tex, w)) * 4 > budget_ / 2) return;
    preparing_ = true;
    queue(tex, *e, w);
    preparing_ = false;
}

// Pixels, row 0 at the top. The entry remembers the version it was made at, so a failure is
// retried only after a change.
void SdlTextureCache::fillPixels(Entry& e, const Texture& tex) {
    e.version = tex.version;
    if (tex.width <= 0 || tex.height <= 0 || tex.rgba.size() < size_t(tex.width) * size_t(tex.height) * 4) return;
    SdlPicture& p = e.pic;
    if (p.made && (e.fromFile || p.width != tex.width || p.height != tex.height)) drop(e);
    if (!renderer_) {
        // Run-time pictures change whole (video frames): stored untrimmed, made again in place.
        if (!p.made) ++stats_.texturesCreated;
        bytes_ -= std::min(bytes_, p.made ? p.bytes() : 0);
        p.image.assignRGBA(tex.rgba.data(), tex.width, tex.height, false);
        p.width = tex.width;
        p.height = tex.height;
        p.opaque = p.image.opaque();
        p.made = true;
        e.fromFile = false;
        bytes_ += p.bytes();
        ++stats_.textureUploads;
        ++changes_;
        return;
    }
    if (!p.made) {
        p.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tex.width, tex.height);
        if (!p.texture) return;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        p.width = tex.width;
        p.height = tex.height;
        p.made = true;
        e.fromFile = false;
        bytes_ += p.bytes();
        ++stats_.texturesCreated;
    }
    const size_t n = size_t(tex.width) * size_t(tex.height) * 4;
    if (converted_.size() < n) converted_.resize(n);
    SDL_ConvertPixels(tex.width, tex.height, SDL_PIXELFORMAT_RGBA32, tex.rgba.data(), tex.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted_.data(), tex.width * 4);
    SDL_UpdateTexture(p.texture, nullptr, converted_.data(), tex.width * 4);
    bool opaque = true;
    for (size_t i = 3; i < n && opaque; i += 4) opaque = tex.rgba[i] == 255;
    p.opaque = opaque;
    ++stats_.textureUploads;
    ++changes_;
}

const SdlPicture* SdlTextureCache::get(const std::shared_ptr<Texture>& tex, float drawnWidth) {
    if (!tex) return nullptr;
    bool fresh = entries_.find(tex.get()) == entries_.end();
    Entry& e = *lookup(tex);
    if (e.lastUsed != frame_) e.widestThisFrame = 0;
    e.lastUsed = frame_;
    e.widestThisFrame = std::max(e.widestThisFrame, drawnWidth);
    // Pixels in memory win over the file (a decoded or replaced picture).
    if (!tex->rgba.empty()) {
        if (fresh || !e.pic.made || e.version != tex->version || e.fromFile) fillPixels(e, *tex);
        return e.pic.made ? &e.pic : nullptr;
    }
    if (e.failed) return nullptr;
    if (tex->path.empty()) return nullptr;  // pixels not there yet
    if (!tex->isSvg()) {
        if (e.pic.made && e.fromFile) return &e.pic;
        SDL_Surface* s = toBlitFormat(IMG_Load(tex->path.c_str()));
        if (!s) {
            Log::error("Texture: cannot load " + tex->path + " (" + IMG_GetError() + ")");
            ++stats_.missingTextures;
            e.failed = true;
            return nullptr;
        }
        adopt(e, s, nullptr, nullptr);
        return e.pic.made ? &e.pic : nullptr;
    }
    if (e.pic.made && e.fromFile) {
        // Scaled while it tweens; a much larger drawing is rasterised again, the old one shown meanwhile.
        if (drawnWidth > float(e.pic.width) * kUpgradeRatio && e.pic.width < kMaxSide && !e.pendingWidth) {
            int w = svgWidthFor(*tex, drawnWidth);
            if (w > e.pic.width) queue(tex, e, w);
        }
        return &e.pic;
    }
    if (e.pendingWidth) return nullptr;
    if (sync_)
        rasteriseNow(tex, e, svgWidthFor(*tex, drawnWidth));
    else
        queue(tex, e, svgWidthFor(*tex, drawnWidth));
    return e.pic.made ? &e.pic : nullptr;
}

// A picture drawn at one size (its widest use in a frame) for kSettleFrames frames, other than
// the size of its raster, gets a raster of exactly that size from the worker: a copy at the
// raster's own size is several times cheaper for the software renderer than a scaled one. While
// it tweens its size changes every frame, so nothing is rasterised then.
void SdlTextureCache::settle(Entry& e) {
    if (!e.pic.made || !e.fromFile || e.lastUsed != frame_ || e.pendingWidth || e.widestThisFrame < 1) return;
    int w = std::min(kMaxSide, int(std::ceil(e.widestThisFrame - 0.01f)));
    if (std::abs(w - e.pic.width) <= std::max(2, e.pic.width / 50)) {
        e.settleFrames = 0;
        return;
    }
    if (w != e.settleWidth) {
        e.settleWidth = w;
        e.settleFrames = 0;
    }
    if (++e.settleFrames < kSettleFrames) return;
    e.settleFrames = 0;
    auto tex = e.owner.lock();
    if (!tex || !tex->isSvg() || !tex->rgba.empty()) return;
    double aspect = double(tex->height) / std::max(1, tex->width);
    if (double(w) * aspect > kMaxSide) return;
    queue(tex, e, w);
}

void SdlTextureCache::sweep(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Gone, or not drawn for a while: a picture that comes back is rasterised on the worker.
        const Entry& e = it->second;
        const int64_t idle = e.pic.bytes() >= kLargeBytes ? kLargeIdleFrames : kIdleFrames;
        if (e.owner.expired() || (e.pic.made && frame_ - e.lastUsed > idle)) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            settle(it->second);
            ++it;
        }
    }
    if (bytes_ > budget_) {
        // Least recently drawn first; what this frame drew stays.
        std::vector<std::pair<int64_t, const Texture*>> old;
        for (auto& [k, e] : entries_)
            if (e.pic.made && e.lastUsed < frame_) old.emplace_back(e.lastUsed, k);
        std::sort(old.begin(), old.end());
        for (auto& [used, key] : old) {
            if (bytes_ <= budget_) break;
            auto it = entries_.find(key);
            drop(it->second);
            entries_.erase(it);
        }
    }
    frame_ = frame;
    stats_.textureBytes = int64_t(bytes_);
}

}  // namespace engine
