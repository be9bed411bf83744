#pragma once
// Renderer textures for engine textures, kept per renderer. PNG files are
// decoded once; SVG files are rasterised at the size they are drawn, rounded up
// to a size ladder (so a scale tween reuses a few pictures); run-time textures
// are uploaded again when their version changes. Entries not used for a while
// are dropped. Limits: one renderer per cache; sizes capped at 4096 pixels.
// Dependencies: SDL2, SDL2_image (PNG and SVG).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace engine {

class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, RenderStats& stats) : renderer_(renderer), stats_(stats) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture to draw `tex` with when its full width covers `drawnWidth`
    // output pixels; nullptr when it cannot be read (logged once).
    SDL_Texture* get(const std::shared_ptr<Texture>& tex, float drawnWidth);
    // Drops entries unused for `idleFrames` frames (and those whose texture is
    // gone).
    void sweep(int64_t frame, int64_t idleFrames = 300);
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        const Texture* texture;
        int bucket;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.texture) * 31 + size_t(k.bucket); }
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool fromFile = false;
        int64_t lastUsed = 0;
    };
    bool fill(Entry& e, const Texture& tex, int bucket);
    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
