// Offscreen drawing and screenshots on SDL's software renderer. See SdlOffscreen.h for limits.
#include "engine/backend/sdl/SdlOffscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/FrameStats.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/Viewport.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

// The painter draws into the surface, so the destructor drops it before freeing the pixels. Left
// to member destruction, it would go only after this body had already freed the surface under it.
struct SdlOffscreen::Impl {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<SdlPainter> painter;
    RenderStats stats;
    ui::DrawList list;
    ~Impl() {
        painter.reset();
        if (surface) SDL_FreeSurface(surface);
    }
};

SdlOffscreen::SdlOffscreen() : impl_(std::make_unique<Impl>()) {}
SdlOffscreen::~SdlOffscreen() = default;

// Gives nullptr when the surface cannot be made, so callers test the result; the half-built object
// is freed on that return.
std::unique_ptr<SdlOffscreen> SdlOffscreen::create() {
    std::unique_ptr<SdlOffscreen> o(new SdlOffscreen());
    Impl& m = *o->impl_;
    // ARGB8888: the layout of SDL's fast blended blits (and of the usual window surface).
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.surface) {
        Log::error(std::string("Offscreen picture: cannot make the surface (") + SDL_GetError() + ")");
        return nullptr;
    }
    m.painter = std::make_unique<SdlPainter>(m.surface, m.stats);
    return o;
}

// The screenshot path: unlike drawTimed it passes no draw mode and leaves stats.drawSeconds as it
// was.
void SdlOffscreen::draw() {
    Impl& m = *impl_;
    ui::collectDrawList(m.list);
    m.painter->draw(m.list, m.surface->w, m.surface->h);
}

namespace {
// A play frame's draw (collecting the list included), timed into the stats.
bool drawTimed(SdlOffscreen::Impl& m, SdlPainter::DrawMode mode) {
    const double start = threadCpuSeconds();
    ui::collectDrawList(m.list);
    const bool drew = m.painter->draw(m.list, m.surface->w, m.surface->h, mode);
    // Overwritten by each timed draw, not summed, so it holds the last frame's cost.
    m.stats.drawSeconds = threadCpuSeconds() - start;
    return drew;
}
}  // namespace

bool SdlOffscreen::drawChanged() { return drawTimed(*impl_, SdlPainter::DrawMode::Partial); }

void SdlOffscreen::drawWhole() { drawTimed(*impl_, SdlPainter::DrawMode::Whole); }

void SdlOffscreen::setTextureBudget(size_t bytes) { impl_->painter->setTextureBudget(bytes); }

// Rows come out tightly packed at w * 4 bytes whatever the surface's own pitch, in R, G, B, A byte
// order on any machine. A 100 by 50 picture would give 20,000 bytes.
void SdlOffscreen::pixels(std::vector<uint8_t>& rgba, int& w, int& h) const {
    SDL_Surface* s = impl_->surface;
    w = s->w;
    h = s->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(s);
    SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_UnlockSurface(s);
}

// Writes beside the target and renames at the end, so a half-written picture never appears under
// the final name. Either failure removes the temporary file and returns false.
bool SdlOffscreen::savePng(const std::string& path) const {
    std::string tmp = path + ".tmp";
    if (IMG_SavePNG(impl_->surface, tmp.c_str()) != 0) {
        Log::error("Screenshots: cannot write " + path + " (" + IMG_GetError() + ")");
        Files::remove(tmp);
        return false;
    }
    std::string err;
    if (!Files::rename(tmp, path, &err)) {
        Log::error("Screenshots: cannot write " + path + " (" + err + ")");
        Files::remove(tmp);
        return false;
    }
    return true;
}

const RenderStats& SdlOffscreen::stats() const { return impl_->stats; }

struct SdlScreenshots::Schedule {
    ScreenshotSchedule s;
};

std::unique_ptr<SdlScreenshots> SdlScreenshots::attach(Runtime& rt, const std::string& folder, double every) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of create_directories is no guide here: it is false for a folder that already
    // exists. The error code and a check of the path decide instead.
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::error("Screenshots: cannot make the folder " + folder + "; none are taken");
        return nullptr;
    }
    auto picture = SdlOffscreen::create();
    if (!picture) return nullptr;
    std::unique_ptr<SdlScreenshots> s(new SdlScreenshots());
    s->runtime_ = &rt;
    s->folder_ = folder;
    s->picture_ = std::move(picture);
    s->schedule_ = std::make_unique<Schedule>(Schedule{ScreenshotSchedule(every)});
    // The hook keeps a plain pointer. Moving the unique_ptr out to the caller leaves the object
    // where it is, and the destructor takes the hook away.
    SdlScreenshots* self = s.get();
    s->hook_ = rt.addHook(FramePhase::Draw, [self] {
        // Asked before anything is drawn, so frames without a screenshot cost no drawing.
        if (!self->schedule_->s.due(Time::unscaledTime())) return;
        self->picture_->draw();
        if (self->picture_->savePng(self->folder_ + "/" + ScreenshotSchedule::fileName(Time::frameCount())))
            ++self->saved_;
    });
    Log::info("Screenshots: saving frames into " + folder);
    return s;
}

SdlScreenshots::~SdlScreenshots() {
    // The runtime may have ended or been replaced by another one; the hook number means something
    // only to the runtime that gave it out. exists() is asked before current().
    if (runtime_ && Runtime::exists() && &Runtime::current() == runtime_) runtime_->removeHook(hook_);
}

bool SdlHeadlessBackend::init(Runtime& rt) {
    if (!HeadlessBackend::init(rt)) return false;
    runtime_ = &rt;
    // A failed attach leaves screenshots_ null and the run goes on, whereas a missing picture for
    // options_.draw fails init.
    if (!options_.screenshotDir.empty())
        screenshots_ = SdlScreenshots::attach(rt, options_.screenshotDir, options_.screenshotEvery);
    if (options_.draw) {
        picture_ = SdlOffscreen::create();
        if (!picture_) return false;
        picture_->setTextureBudget(options_.textureBudget);
        SdlOffscreen* p = picture_.get();
        if (options_.drawWhole)
            drawHook_ = rt.addHook(FramePhase::Draw, [p] { p->drawWhole(); });
        else
            drawHook_ = rt.addHook(FramePhase::Draw, [p] { p->drawChanged(); });
    }
    return true;
}

SdlHeadlessBackend::~SdlHeadlessBackend() {
    // Runs before the members are destroyed, so the hook is gone before the picture its lambda
    // points to. A zero drawHook_ means none was added.
    if (drawHook_ && runtime_ && Runtime::exists() && &Runtime::current() == runtime_) runtime_->removeHook(drawHook_);
}

// The play picture's figures win when both exist, since screenshots draw into a separate picture
// with its own stats; nullptr when nothing is drawn.
const RenderStats* SdlHeadlessBackend::renderStats() const {
    if (picture_) return &picture_->stats();
    if (screenshots_) return &screenshots_->stats();
    return nullptr;
}

}  // namespace engine
