// SDL2 window, input, pacing and sound. See SdlBackend.h for limits.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/WindowInput.h"
#include "engine/backend/sdl/X11WindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Viewport.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

namespace {

int engineKey(SDL_Keycode k) {
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return int(k);
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return 0;
    }
}

// Milliseconds since this process started (Linux: its start time in /proc; elsewhere since SDL
// started).
double processMilliseconds() {
#ifdef __linux__
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
        char buf[1024];
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        // Field 22 (start time, in clock ticks since boot) follows the command name in brackets.
        if (const char* p = std::strrchr(buf, ')')) {
            unsigned long long start = 0;
            const char* q = p + 1;  // the space before field 3
            for (int field = 3; field < 22 && q; ++field) q = std::strchr(q + 1, ' ');
            if (q && std::sscanf(q, " %llu", &start) == 1) {
                timespec now{};
                clock_gettime(CLOCK_BOOTTIME, &now);
                double ticks = double(sysconf(_SC_CLK_TCK));
                return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - double(start) / ticks) * 1000.0;
            }
        }
    }
#endif
    return double(SDL_GetTicks64());
}

// Whether the machine has a GPU for SDL's accelerated renderers to use. Linux: a DRM device; X
// forwarded from elsewhere or other systems are given the benefit of the doubt.
bool gpuDevicePresent() {
#ifdef __linux__
    const char* video = SDL_GetCurrentVideoDriver();
    if (video &&
        (std::strcmp(video, "x11") == 0 || std::strcmp(video, "wayland") == 0 || std::strcmp(video, "kmsdrm") == 0)) {
        const char* display = std::getenv("DISPLAY");
        bool local = std::getenv("WAYLAND_DISPLAY") || !display || display[0] == ':';
        if (local) return std::filesystem::exists("/dev/dri");
    }
#endif
    return true;
}

// Whether an OpenGL renderer's driver rasterises on the CPU (llvmpipe and its kind); its name in
// `driver`.
bool cpuRasteriser(const SDL_RendererInfo& info, std::string& driver) {
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return false;
    driver = reinterpret_cast<const char*>(name);
    std::string low = driver;
    for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader", "swrast"})
        if (low.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace

struct SdlBackend::Impl {
    BackendOptions options;
    Runtime* runtime = nullptr;
    bool sdlStarted = false;
    int drawHook = 0;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    RenderStats stats;
    ui::DrawList drawList;
    std::unique_ptr<SdlScreenshots> screenshots;
    std::unique_ptr<SdlAudioDevice> audio;

    WindowInput input;
    bool neverSleep = false;
    bool shown = false;    // the window appears with its first picture
    bool resting = false;  // the runtime rests: nothing is drawn, frames come at Calm::kRestFps
    FramePacer pacer;
    bool vsync = false;
    // The software path draws into the window's own surface, which keeps its pixels between
    // frames: only the damaged region is drawn and sent to the screen.
    bool software = false;
    SDL_Surface* surface = nullptr;
    SDL_Surface* shadow = nullptr;  // drawn into when the window surface has another layout
    bool drew = false;              // this frame drew something to present
    bool fullScreen = false;
    // Whether a window manager acts on fullscreen requests; without one the window itself is
    // made borderless and placed over the whole display.
    bool managed = true;
    int windowedW = 1280, windowedH = 720;

    // The whole display the window is on (the first one before there is a window).
    SDL_Rect displayBounds() const {
        int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
        SDL_Rect r{0, 0, windowedW, windowedH};
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &r) != 0) r = {0, 0, windowedW, windowedH};
        return r;
    }

    void applyFullScreen(bool on) {
        if (managed) {
            if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
                Log::warning(std::string("Window: fullscreen switch failed (") + SDL_GetError() + ")");
                return;
            }
        } else if (on) {
            const SDL_Rect r = displayBounds();
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, r.x, r.y);
            SDL_SetWindowSize(window, r.w, r.h);
        } else {
            SDL_SetWindowBordered(window, SDL_TRUE);
            SDL_SetWindowSize(window, windowedW, windowedH);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        if (software) rebuildSoftware();  // the window surface was replaced
    }

    WindowGeometry geometry() const {
        WindowGeometry g;
        SDL_GetWindowSize(window, &g.windowWidth, &g.windowHeight);
        outputSize(g.outputWidth, g.outputHeight);
        return g;
    }

    void outputSize(int& w, int& h) const {
        if (software) {
            w = surface ? surface->w : 0;
            h = surface ? surface->h : 0;
        } else {
            SDL_GetRendererOutputSize(renderer, &w, &h);
        }
    }

    double seconds() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

    // Sleeps to just before the deadline, then yields until it: SDL_Delay alone may overshoot by a
    // millisecond or more. A calm wait sleeps whole milliseconds only (yielding through the last
    // one would cost more than an ambient frame's drawing) and ends early on an event, so a tap
    // is answered at once; the event stays queued for the next frame.
    void waitFor(double wait, bool calm) {
        const double until = seconds() + wait;
        for (;;) {
            double left = until - seconds();
            if (left <= 0) return;
            if (calm) {
                const int ms = int(left * 1000.0);
                if (ms < 1 || SDL_WaitEventTimeout(nullptr, ms)) return;
            } else if (left > 0.002) {
                SDL_Delay(Uint32((left - 0.0015) * 1000.0));
            } else {
                std::this_thread::yield();
            }
        }
    }

    bool openWindow(int w, int h) {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        windowedW = w;
        windowedH = h;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (options.fullscreen && managed) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        } else if (options.fullscreen) {
            // Nothing would act on the fullscreen flag: the window covers the display itself.
            const SDL_Rect r = displayBounds();
            flags |= SDL_WINDOW_BORDERLESS;
            x = r.x;
            y = r.y;
            w = r.w;
            h = r.h;
        }
        auto create = [&] {
            const std::string& title = options.windowTitle.empty() ? runtime->options().app.name : options.windowTitle;
            window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
            if (!window) {
                Log::error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
                return false;
            }
            setIcon();
            return true;
        };
        const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        bool useSoftware = forced && std::strcmp(forced, "software") == 0;
        std::string reason = useSoftware ? "asked for" : "";
        if (!useSoftware && !forced && !gpuDevicePresent()) {
            // Any GL there is would draw on the CPU; making its context first costs a third of
            // the start-up.
            useSoftware = true;
            reason = "no GPU device";
        }
        if (!useSoftware) {
            if (!create()) return false;
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            SDL_RendererInfo info{};
            std::string driver;
            if (!renderer) {
                reason = "no accelerated renderer";
                useSoftware = true;
            } else if (SDL_GetRendererInfo(renderer, &info) == 0 &&
                       ((info.flags & SDL_RENDERER_SOFTWARE) || cpuRasteriser(info, driver))) {
                // A GL driver drawing on the CPU costs several times SDL's own software renderer.
                reason = driver.empty() ? std::string(info.name) + " draws on the CPU"
                                        : std::string(info.name) + " on " + driver + " draws on the CPU";
                SDL_DestroyRenderer(renderer);
                renderer = nullptr;
                SDL_DestroyWindow(window);  // a GL window cannot give a plain surface
                window = nullptr;
                useSoftware = true;
            } else {
                vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
                Log::info(std::string("Window: renderer ") + info.name + (driver.empty() ? "" : " on " + driver));
            }
        }
        if (useSoftware) {
            if (!window && !create()) return false;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (!makeSoftwareRenderer()) {
                Log::error(std::string("Window: no renderer (") + SDL_GetError() + ")");
                return false;
            }
            software = true;
            Log::info("Window: renderer software" + (reason.empty() ? "" : " (" + reason + ")"));
        }
        SDL_SetWindowMinimumSize(window, 320, 180);
        // Shown with its first picture (endFrame), so the screen never shows a blank window.
        return true;
    }

    // The engine's CPU painter draws straight into the window's surface (or, when that has
    // another layout, into a 32-bit one copied over).
    bool makeSoftwareRenderer() {
        surface = SDL_GetWindowSurface(window);
        if (!surface) return false;
        if (shadow) SDL_FreeSurface(shadow);
        shadow = nullptr;
        if (!SdlPainter::drawableSurface(surface)) {
            shadow = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (!shadow) return false;
        }
        return true;
    }

    void makePainter() {
        if (software)
            painter = std::make_unique<SdlPainter>(shadow ? shadow : surface, stats);
        else
            painter = std::make_unique<SdlPainter>(renderer, stats);
        painter->setTextureBudget(options.textureBudget);
    }

    // The window surface is replaced when the window's size changes; the painter drawing into
    // it goes with it.
    void rebuildSoftware() {
        painter.reset();
        if (!makeSoftwareRenderer()) {
            Log::error(std::string("Window: the window surface is gone (") + SDL_GetError() + ")");
            return;
        }
        makePainter();
    }

    // SDL's events in the engine's terms; WindowInput decides what they mean.
    void translate(const SDL_Event& e, Runtime& rt) {
        switch (e.type) {
            case SDL_QUIT:
                input.quit(rt);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) input.quit(rt);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.focus(rt, false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.focus(rt, true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && software) rebuildSoftware();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED && painter) painter->invalidate();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.focus(rt, false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.focus(rt, true);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input.key(rt, e.type == SDL_KEYDOWN, engineKey(e.key.keysym.sym));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    showCursor(true);
                    input.mouseMove(rt, geometry(), float(e.motion.x), float(e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.mouseButton(rt, geometry(), e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x),
                                      float(e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.type == SDL_FINGERDOWN) showCursor(false);  // a pointer left on screen would distract
                FingerPhase ph = e.type == SDL_FINGERDOWN ? FingerPhase::Down
                                 : e.type == SDL_FINGERUP ? FingerPhase::Up
                                                          : FingerPhase::Move;
                input.finger(rt, geometry(), ph, int64_t(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y);
                break;
            }
            default:
                break;
        }
    }

    bool cursorShown = true;
    void showCursor(bool on) {
        if (on == cursorShown) return;
        cursorShown = on;
        SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
    }

    void setIcon() {
        if (options.windowIcon.empty()) return;
        SDL_Surface* icon = IMG_Load(options.windowIcon.c_str());
        if (!icon) {
            Log::warning("Window: cannot read the icon " + options.windowIcon + " (" + IMG_GetError() + ")");
            return;
        }
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }

    ~Impl() {
        if (window)
            Log::info("Window: " + std::to_string(stats.presents) + " frames presented, " +
                      std::to_string(stats.skippedFrames) + " unchanged and not presented");
        bool ours = runtime && Runtime::exists() && &Runtime::current() == runtime;
        if (ours) {
            if (drawHook) runtime->removeHook(drawHook);
            if (audio) runtime->service<AudioSystem>().setDevice(nullptr);
            runtime->setUrlOpener(nullptr);
            runtime->setHasWindow(false);
        }
        screenshots.reset();
        audio.reset();
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (shadow) SDL_FreeSurface(shadow);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (sdlStarted && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also closes SDL's D-Bus link
    }
};

SdlBackend::SdlBackend(BackendOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::init(Runtime& rt) {
    Impl& m = *impl_;
    m.runtime = &rt;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window's class (X11) or application id (Wayland) is what docks match to the launcher:
    // the desktop entry is named by the application's identifier. A class set from outside wins.
    const std::string& id = rt.options().app.identifier;
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        SDL_SetHintWithPriority(name, id.c_str(), SDL_HINT_DEFAULT);
        setenv(name, id.c_str(), 0);  // read from the environment by some SDL versions
    }
    SDL_SetHint(SDL_HINT_APP_NAME, rt.options().app.name.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Window: SDL could not start (") + SDL_GetError() + ")");
        return false;
    }
    m.sdlStarted = true;
    m.managed = x11WindowManagerRunning();
    if (!m.managed) Log::info("Window: no window manager, fullscreen covers the display by itself");

    int w = 1280, h = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        PixelRect fit = letterbox(usable.w * 9 / 10, usable.h * 9 / 10);
        if (fit.w < w) {
            w = fit.w;
            h = fit.h;
        }
    }
    if (!m.openWindow(w, h)) return false;
    m.fullScreen = m.options.fullscreen;
    rt.setFullScreen(m.fullScreen);
    m.makePainter();

    m.audio = SdlAudioDevice::open();
    if (m.audio) rt.service<AudioSystem>().setDevice(m.audio.get());
    rt.setHasWindow(true);
    rt.setUrlOpener([](const std::string& url) {
        if (!Application::isAcceptedURL(url)) return false;  // checked here too: this starts a browser
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::warning("OpenURL failed: " + url + " (" + SDL_GetError() + ")");
            return false;
        }
        return true;
    });
    if (!m.options.screenshotDir.empty())
        m.screenshots = SdlScreenshots::attach(rt, m.options.screenshotDir, m.options.screenshotEvery);
    m.drawHook = rt.addHook(FramePhase::Draw, [this] {
        Impl& i = *impl_;
        if (!i.painter) return;
        const double start = threadCpuSeconds();
        int ow = 0, oh = 0;
        i.outputSize(ow, oh);
        ui::collectDrawList(i.drawList);
        if (!i.shown && i.drawList.items.empty()) return;  // nothing but the clear colour yet
        i.drew = i.painter->draw(i.drawList, ow, oh,
                                 i.software ? SdlPainter::DrawMode::Partial : SdlPainter::DrawMode::Changed);
        i.stats.drawSeconds = threadCpuSeconds() - start;
    });
    m.pacer.delta(m.seconds(), Time::targetFrameRate());
    return true;
}

bool SdlBackend::pumpEvents(Runtime& rt) {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) m.translate(e, rt);
    if (rt.neverSleep() != m.neverSleep) {
        m.neverSleep = rt.neverSleep();
        if (m.neverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    if (rt.fullScreen() != m.fullScreen) {
        m.fullScreen = rt.fullScreen();
        m.applyFullScreen(m.fullScreen);
    }
    return !rt.quitRequested();
}

double SdlBackend::frameDelta() {
    Impl& m = *impl_;
    return m.pacer.delta(m.seconds(), Time::targetFrameRate());  // the runtime clamps a stall
}

void SdlBackend::endFrame(Runtime& rt) {
    Impl& m = *impl_;
    // Nothing changed: nothing is presented, and the screen keeps the last picture.
    bool presented = false;
    if (m.drew && m.painter) {
        if (!m.shown) {
            SDL_ShowWindow(m.window);
            m.shown = true;
        }
        if (m.software) {
            const auto& d = m.painter->damage();
            if (m.shadow)
                for (SDL_Rect r : d) SDL_BlitSurface(m.shadow, &r, m.surface, &r);
            SDL_UpdateWindowSurfaceRects(m.window, d.data(), int(d.size()));
        } else {
            SDL_RenderPresent(m.renderer);
        }
        if (++m.stats.presents == 1) {
            // Cold start: from the process's start to the first picture on the screen.
            Log::info("Window: first picture after " + std::to_string(int(processMilliseconds())) + " ms");
        }
        presented = true;
    }
    m.drew = false;
    if (rt.calm().resting() != m.resting) {
        m.resting = rt.calm().resting();
        Log::info(std::string("Window: ") + (m.resting ? "resting" : "awake") + " after " +
                  std::to_string(m.stats.presents) + " frames presented");
    }
    // While only ambient animation runs, frames come at the lower ambient rate.
    const int fps = rt.calm().frameRate(Time::targetFrameRate(), m.options.ambientFps);
    const bool calm = fps != Time::targetFrameRate();
    double wait = m.pacer.wait(m.seconds(), fps);
    if (!(presented && m.vsync) || calm) m.waitFor(wait, calm);  // a vsync present has waited a refresh
}

SdlAudioDevice* SdlBackend::audioDevice() const { return impl_->audio.get(); }
SdlScreenshots* SdlBackend::screenshots() const { return impl_->screenshots.get(); }
const RenderStats& SdlBackend::windowStats() const { return impl_->stats; }
const RenderStats* SdlBackend::renderStats() const { return &impl_->stats; }

std::unique_ptr<Backend> createSdlBackend(const BackendOptions& options) {
    if (options.headless) return std::make_unique<SdlHeadlessBackend>(options);
    return std::make_unique<SdlBackend>(options);
}

}  // namespace engine
