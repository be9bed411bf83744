#include "engine/backend/sdl/X11WindowManager.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {
// The few X library calls needed, by their C types (Display, Window and Atom are pointers and
// unsigned longs there), so no X header is needed either.
using Display = void;
using XID = unsigned long;
using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using DefaultRoot = XID (*)(Display*);
using InternAtom = XID (*)(Display*, const char*, int);
using GetProperty = int (*)(Display*, XID, XID, long, long, int, XID, XID*, int*, unsigned long*, unsigned long*,
                            unsigned char**);
using Free = int (*)(void*);
constexpr XID kWindowType = 33;  // XA_WINDOW
constexpr int kSuccess = 0;
}  // namespace

bool x11WindowManagerRunning() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return true;
    void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return true;
    auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(lib, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(lib, "XCloseDisplay"));
    auto root = reinterpret_cast<DefaultRoot>(SDL_LoadFunction(lib, "XDefaultRootWindow"));
    auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(lib, "XInternAtom"));
    auto property = reinterpret_cast<GetProperty>(SDL_LoadFunction(lib, "XGetWindowProperty"));
    auto xfree = reinterpret_cast<Free>(SDL_LoadFunction(lib, "XFree"));
    bool running = true;
    if (open && close && root && intern && property && xfree) {
        if (Display* d = open(nullptr)) {
            running = false;
            // Only-if-exists: an atom nobody made means no window manager ever ran here.
            if (XID check = intern(d, "_NET_SUPPORTING_WM_CHECK", 1)) {
                XID type = 0;
                int format = 0;
                unsigned long items = 0, after = 0;
                unsigned char* data = nullptr;
                if (property(d, root(d), check, 0, 1, 0, kWindowType, &type, &format, &items, &after, &data) ==
                        kSuccess &&
                    type == kWindowType && items > 0)
                    running = true;
                if (data) xfree(data);
            }
            close(d);
        }
    }
    SDL_UnloadObject(lib);
    return running;
}

}  // namespace engine
