/*
 * Makes sprites from textures and keeps those loaded by path in a cache that is never emptied.
 * load checks the path, looks it up, and on a miss reads the texture and wraps it through
 * fromTexture. Later loads of that path return the same object, so a change to it shows for every
 * holder.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex g_cacheMutex;
// Built on first use, so it is ready even for a load during static initialisation.
std::map<std::string, std::shared_ptr<Sprite>>& cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> c;
    return c;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}
}  // namespace

std::shared_ptr<Sprite> Sprite::load(const std::string& assetRelativePath) {
    if (assetRelativePath.empty() || assetRelativePath.front() == '/' ||
        assetRelativePath.find("..") != std::string::npos) {
        Log::error("Sprite: refused asset path '" + assetRelativePath + "'");
        return nullptr;
    }
    std::string abs = Application::assetPath(assetRelativePath);
    {
        // Held for the lookup alone, so reading a file does not block other threads.
        std::lock_guard lock(g_cacheMutex);
        auto it = cache().find(abs);
        if (it != cache().end()) return it->second;
    }
    auto tex = Texture::fromFile(abs);
    // Failures are not cached; the next call tries the file again.
    if (!tex) {
        Log::error("Sprite: cannot load " + assetRelativePath);
        return nullptr;
    }
    auto s = fromTexture(tex);
    s->name = baseName(assetRelativePath);
    std::lock_guard lock(g_cacheMutex);
    cache()[abs] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> tex, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (tex && rect.width <= 0 && rect.height <= 0) rect = {0, 0, float(tex->width), float(tex->height)};
    s->texture = std::move(tex);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace engine
