#pragma once
// The SDL2 window backend: a resizable, high-DPI aware window letterboxed to the 16:9 reference
// picture; mouse, touch and keys turned into engine input events (reference-resolution points,
// origin bottom-left); Esc and closing the window quit; focus loss and regain raise application
// pause and resume; real frame deltas paced to the target frame rate; sound through SDL2_mixer;
// addresses opened with SDL_OpenURL; PNG screenshots from the offscreen software renderer.
// createSdlBackend with options.headless gives SdlHeadlessBackend instead (no window, no sound,
// manual clock, screenshots only).
// Limits: one window; pointer ids 0-9 (see PointerIds.h); the primary mouse button only.
// Dependencies: SDL2, SDL2_image, SDL2_ttf, SDL2_mixer. No SDL types in this header.
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/render/RenderStats.h"

namespace engine {

class SdlAudioDevice;
class SdlScreenshots;

class SdlBackend : public Backend {
public:
    explicit SdlBackend(BackendOptions options);
    ~SdlBackend() override;

    bool init(Runtime& runtime) override;
    bool pumpEvents(Runtime& runtime) override;
    double frameDelta() override;
    void endFrame(Runtime& runtime) override;

    // The sound device, or nullptr when running silent.
    SdlAudioDevice* audioDevice() const;
    SdlScreenshots* screenshots() const;
    const RenderStats& windowStats() const;
    const RenderStats* renderStats() const override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
