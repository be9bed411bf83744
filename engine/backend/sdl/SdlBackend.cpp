// SDL2 window, input, pacing and sound. See SdlBackend.h for limits.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/WindowInput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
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
    bool fullScreen = false;
    uint64_t lastCounter = 0;
    uint64_t frameStart = 0;

    WindowGeometry geometry() const {
        WindowGeometry g;
        SDL_GetWindowSize(window, &g.windowWidth, &g.windowHeight);
        SDL_GetRendererOutputSize(renderer, &g.outputWidth, &g.outputHeight);
        return g;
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Window: SDL could not start (") + SDL_GetError() + ")");
        return false;
    }
    m.sdlStarted = true;

    int w = 1280, h = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        PixelRect fit = letterbox(usable.w * 9 / 10, usable.h * 9 / 10);
        if (fit.w < w) {
            w = fit.w;
            h = fit.h;
        }
    }
    const std::string& title = m.options.windowTitle.empty() ? rt.options().app.name : m.options.windowTitle;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m.window) {
        Log::error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, 320, 180);
    m.fullScreen = m.options.fullscreen;
    rt.setFullScreen(m.fullScreen);
    m.setIcon();
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    if (!m.renderer) {
        Log::error(std::string("Window: no renderer (") + SDL_GetError() + ")");
        return false;
    }
    m.painter = std::make_unique<SdlPainter>(m.renderer, m.stats);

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
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(i.renderer, &ow, &oh);
        ui::collectDrawList(i.drawList);
        i.painter->draw(i.drawList, ow, oh);
    });
    m.lastCounter = SDL_GetPerformanceCounter();
    return true;
}

bool SdlBackend::pumpEvents(Runtime& rt) {
    Impl& m = *impl_;
    m.frameStart = SDL_GetPerformanceCounter();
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
        if (SDL_SetWindowFullscreen(m.window, m.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::warning(std::string("Window: fullscreen switch failed (") + SDL_GetError() + ")");
    }
    return !rt.quitRequested();
}

double SdlBackend::frameDelta() {
    Impl& m = *impl_;
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = double(now - m.lastCounter) / double(SDL_GetPerformanceFrequency());
    m.lastCounter = now;
    return dt;  // the runtime clamps a stall
}

void SdlBackend::endFrame(Runtime&) {
    Impl& m = *impl_;
    SDL_RenderPresent(m.renderer);
    int fps = Time::targetFrameRate();
    if (fps <= 0) fps = 60;
    double budget = 1.0 / fps;
    double spent = double(SDL_GetPerformanceCounter() - m.frameStart) / double(SDL_GetPerformanceFrequency());
    if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
}

SdlAudioDevice* SdlBackend::audioDevice() const { return impl_->audio.get(); }
SdlScreenshots* SdlBackend::screenshots() const { return impl_->screenshots.get(); }
const RenderStats& SdlBackend::windowStats() const { return impl_->stats; }

std::unique_ptr<Backend> createSdlBackend(const BackendOptions& options) {
    if (options.headless) return std::make_unique<SdlHeadlessBackend>(options);
    return std::make_unique<SdlBackend>(options);
}

}  // namespace engine
