// SDL2 window, input, pacing and sound. See SdlBackend.h for limits.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/PointerIds.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlPainter.h"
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

    PointerIds fingers;
    bool mouseDown = false;
    Vec2 lastMouse;
    bool paused = false;
    bool neverSleep = false;
    uint64_t lastCounter = 0;
    uint64_t frameStart = 0;

    // Window points (mouse) and window fractions (fingers) to reference screen points.
    Vec2 pointToScreen(float wx, float wy) const {
        int winW = 1, winH = 1, outW = 1, outH = 1;
        SDL_GetWindowSize(window, &winW, &winH);
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        float sx = float(outW) / float(std::max(1, winW)), sy = float(outH) / float(std::max(1, winH));
        return outputToScreen({wx * sx, wy * sy}, letterbox(outW, outH));
    }
    Vec2 fractionToScreen(float fx, float fy) const {
        int outW = 1, outH = 1;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        return outputToScreen({fx * float(outW), fy * float(outH)}, letterbox(outW, outH));
    }

    void setPaused(Runtime& rt, bool on) {
        if (paused == on) return;
        paused = on;
        rt.raiseApplicationPause(on);
    }

    // A window that loses focus lets go of everything held, so no press is stuck afterwards.
    void releaseAll(Input::State& in) {
        if (mouseDown) in.push({InputEventType::PointerUp, 0, lastMouse, 0});
        mouseDown = false;
        for (auto& p : in.pointers)
            if (p.id > 0 && p.down) in.push({InputEventType::PointerUp, p.id, p.position, 0});
        fingers.clear();
    }

    void translate(const SDL_Event& e, Runtime& rt) {
        Input::State& in = rt.inputState();
        switch (e.type) {
            case SDL_QUIT:
                rt.requestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) rt.requestQuit();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    releaseAll(in);
                    setPaused(rt, true);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(rt, false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setPaused(rt, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setPaused(rt, false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                int k = engineKey(e.key.keysym.sym);
                if (!k) break;
                in.push({e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, 0, {}, k});
                if (e.type == SDL_KEYDOWN && k == Key::Escape) rt.requestQuit();
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                lastMouse = pointToScreen(float(e.motion.x), float(e.motion.y));
                in.push({InputEventType::PointerMove, 0, lastMouse, 0});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                lastMouse = pointToScreen(float(e.button.x), float(e.button.y));
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down == mouseDown) break;
                mouseDown = down;
                in.push({down ? InputEventType::PointerDown : InputEventType::PointerUp, 0, lastMouse, 0});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int64_t finger = int64_t(e.tfinger.fingerId);
                int id = e.type == SDL_FINGERDOWN ? fingers.press(finger)
                         : e.type == SDL_FINGERUP ? fingers.release(finger)
                                                  : fingers.find(finger);
                if (id < 0) break;
                InputEventType t = e.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                                   : e.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                            : InputEventType::PointerMove;
                in.push({t, id, fractionToScreen(e.tfinger.x, e.tfinger.y), 0});
                break;
            }
            default:
                break;
        }
    }

    ~Impl() {
        bool ours = runtime && Runtime::exists() && &Runtime::current() == runtime;
        if (ours) {
            if (drawHook) runtime->removeHook(drawHook);
            if (audio) runtime->service<AudioSystem>().setDevice(nullptr);
            runtime->urlOpener = nullptr;
        }
        screenshots.reset();
        audio.reset();
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
    m.window = SDL_CreateWindow(m.options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window) {
        Log::error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, 320, 180);
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    if (!m.renderer) {
        Log::error(std::string("Window: no renderer (") + SDL_GetError() + ")");
        return false;
    }
    m.painter = std::make_unique<SdlPainter>(m.renderer, m.stats);

    m.audio = SdlAudioDevice::open();
    if (m.audio) rt.service<AudioSystem>().setDevice(m.audio.get());
    rt.urlOpener = [](const std::string& url) {
        if (!Application::isAcceptedURL(url)) return false;  // checked here too: this starts a browser
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::warning("OpenURL failed: " + url + " (" + SDL_GetError() + ")");
            return false;
        }
        return true;
    };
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
    if (rt.neverSleep != m.neverSleep) {
        m.neverSleep = rt.neverSleep;
        if (m.neverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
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
