// Texture cache of the SDL renderer. See SdlTextures.h for limits.
#include "engine/backend/sdl/SdlTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [k, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
}

static SDL_Texture* upload(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Pixels in memory win over the file (a decoded or replaced picture); otherwise the file is read.
// The entry remembers the version it was made at, so a failure is retried only after a change.
bool SdlTextureCache::fill(Entry& e, const Texture& tex, int bucket) {
    e.version = tex.version;
    if (tex.rgba.empty()) {
        if (tex.path.empty()) return false;  // pixels not there yet
        SDL_Surface* s = nullptr;
        if (tex.isSvg()) {
            int w = bucket, h = std::max(1, int(std::lround(double(bucket) * tex.height / std::max(1, tex.width))));
            h = std::min(h, 4096);
            if (SDL_RWops* rw = SDL_RWFromFile(tex.path.c_str(), "rb")) {
                s = IMG_LoadSizedSVG_RW(rw, w, h);
                SDL_RWclose(rw);
            }
        } else {
            s = IMG_Load(tex.path.c_str());
        }
        if (!s) {
            Log::error("Texture: cannot load " + tex.path + " (" + IMG_GetError() + ")");
            ++stats_.missingTextures;
            return false;
        }
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        e.width = s->w;
        e.height = s->h;
        e.sdl = upload(renderer_, s);
        e.fromFile = true;
        ++stats_.textureLoads;
        return e.sdl != nullptr;
    }
    // Pixels, row 0 at the top.
    if (tex.width <= 0 || tex.height <= 0 || tex.rgba.size() < size_t(tex.width) * size_t(tex.height) * 4) return false;
    if (e.sdl && (e.fromFile || e.width != tex.width || e.height != tex.height)) {
        SDL_DestroyTexture(e.sdl);
        e.sdl = nullptr;
    }
    if (!e.sdl) {
        e.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex.width, tex.height);
        if (!e.sdl) return false;
        SDL_SetTextureBlendMode(e.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.sdl, SDL_ScaleModeLinear);
        e.width = tex.width;
        e.height = tex.height;
        e.fromFile = false;
    }
    SDL_UpdateTexture(e.sdl, nullptr, tex.rgba.data(), tex.width * 4);
    ++stats_.textureUploads;
    return true;
}

SDL_Texture* SdlTextureCache::get(const std::shared_ptr<Texture>& tex, float drawnWidth) {
    if (!tex) return nullptr;
    const bool pixels = !tex->rgba.empty();
    int bucket = 0;
    if (!pixels && tex->isSvg()) bucket = std::min(4096, sizeBucket(std::max(1.0f, drawnWidth)));
    Key key{tex.get(), bucket};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        if (e.owner.lock() == tex) {
            e.lastUsed = frame_;
            if (e.version != tex->version) fill(e, *tex, bucket);
            return e.sdl;  // nullptr for a file that failed: not retried every frame
        }
        if (e.sdl) SDL_DestroyTexture(e.sdl);  // the address was reused by a new texture
        entries_.erase(it);
    }
    Entry& e = entries_[key];
    e.owner = tex;
    e.lastUsed = frame_;
    fill(e, *tex, bucket);
    return e.sdl;
}

void SdlTextureCache::sweep(int64_t frame, int64_t idle) {
    frame_ = frame;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A file that failed stays as a null entry, so its error is logged once.
        if (it->second.owner.expired() || (it->second.sdl && frame - it->second.lastUsed > idle)) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
