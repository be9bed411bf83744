#pragma once
// An offscreen 1920x1080 picture drawn by the engine's software canvas: works with no display
// at all (SDL_VIDEODRIVER=dummy or no video subsystem). Used for screenshots, for tests that check
// pixels and for the drawing benchmark. SdlScreenshots saves it as PNG files on a schedule from
// the frame's draw phase; SdlHeadlessBackend is the headless backend plus those screenshots.
// Limits: fixed reference size; PNG only. Dependencies: SDL2, SDL2_image, SDL2_ttf.
// No SDL types in this header.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/RenderStats.h"

namespace engine {

class SdlOffscreen {
public:
    // nullptr (with an error line) when the picture or the renderer cannot be made.
    static std::unique_ptr<SdlOffscreen> create();
    ~SdlOffscreen();

    // Collects the draw list of the loaded scenes and draws it.
    void draw();
    // Draws only what changed since the last draw (the picture keeps its pixels); false when
    // nothing did. Times the draw into stats().drawSeconds.
    bool drawChanged();
    // Redraws the whole picture (as a window with a GPU draws each frame); timed the same way.
    void drawWhole();
    void setTextureBudget(size_t bytes);
    // RGBA bytes of the last drawn picture, rows from the top.
    void pixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Writes the last drawn picture as a PNG file (through a temporary file and a rename).
    bool savePng(const std::string& path) const;
    const RenderStats& stats() const;

    struct Impl;

private:
    SdlOffscreen();
    std::unique_ptr<Impl> impl_;
};

// Saves a frame into a folder as frame_NNNNNN.png on the first frame and then every `every`
// seconds of real run time, drawn in the runtime's draw phase.
class SdlScreenshots {
public:
    // nullptr (with an error line) when the folder or the picture cannot be made.
    static std::unique_ptr<SdlScreenshots> attach(Runtime& runtime, const std::string& folder, double every);
    ~SdlScreenshots();
    int saved() const { return saved_; }
    const RenderStats& stats() const { return picture_->stats(); }

private:
    SdlScreenshots() = default;
    Runtime* runtime_ = nullptr;
    int hook_ = 0;
    int saved_ = 0;
    std::string folder_;
    std::unique_ptr<SdlOffscreen> picture_;
    struct Schedule;
    std::unique_ptr<Schedule> schedule_;
};

// The headless backend (manual clock, scripted input hooks) that also saves screenshots.
class SdlHeadlessBackend : public HeadlessBackend {
public:
    explicit SdlHeadlessBackend(BackendOptions options) : HeadlessBackend(options), options_(std::move(options)) {}
    bool init(Runtime& runtime) override;
    SdlScreenshots* screenshots() const { return screenshots_.get(); }
    const RenderStats* renderStats() const override;
    ~SdlHeadlessBackend() override;

private:
    BackendOptions options_;
    std::unique_ptr<SdlScreenshots> screenshots_;
    std::unique_ptr<SdlOffscreen> picture_;  // --draw
    Runtime* runtime_ = nullptr;
    int drawHook_ = 0;
};

}  // namespace engine
