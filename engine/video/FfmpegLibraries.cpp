// Opening the FFmpeg libraries at run time. See FfmpegLibraries.h.
#include "engine/video/FfmpegLibraries.h"

#include <dlfcn.h>

#include <mutex>

extern "C" {
#include <libavutil/avutil.h>
}

namespace engine {

namespace {

// The sonames of the versions built against: an ABI of another major version is not the same.
constexpr const char* kSonames[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

struct Loaded {
    FfmpegLibraries libs;
    bool ok = false;
    std::string error;
};

Loaded open() {
    Loaded r;
    void* handles[std::size(kSonames)] = {};
    for (size_t i = 0; i < std::size(kSonames); ++i) {
        // Kept open for the life of the process: the libraries register codecs and threads.
        handles[i] = dlopen(kSonames[i], RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) {
            const char* why = dlerror();
            r.error = std::string("video libraries missing: ") + (why ? why : kSonames[i]);
            return r;
        }
    }
    auto find = [&](const char* name) -> void* {
        for (void* h : handles)
            if (void* p = dlsym(h, name)) return p;
        return nullptr;
    };
#define ENGINE_FFMPEG_FIND(name)                                    \
    r.libs.name = reinterpret_cast<decltype(&::name)>(find(#name)); \
    if (!r.libs.name) {                                             \
        r.error = "video libraries lack " #name;                    \
        return r;                                                   \
    }
    ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_FIND)
#undef ENGINE_FFMPEG_FIND
    r.ok = true;
    return r;
}

}  // namespace

const FfmpegLibraries* FfmpegLibraries::load(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = open(); });
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.libs;
}

}  // namespace engine
