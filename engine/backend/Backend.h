#pragma once
// A backend turns the platform's events into engine input events, tells how much real time a frame
// took, and shows the drawn frame. The core decides everything else.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Runtime;

struct BackendOptions {
    bool headless = true;
    std::string screenshotDir;     // write PNG frames here (empty: none)
    double screenshotEvery = 1.0;  // seconds of game time between screenshots
    std::string windowTitle;       // empty: the application's name
    bool draw = false;             // headless: draw every frame offscreen (changed regions only), saving nothing
    bool drawWhole = false;        // with draw: redraw the whole picture every frame
    size_t textureBudget = size_t(48) << 20;  // bytes of texture pixels a renderer keeps
    std::string windowIcon;                   // PNG or SVG file for the window's icon (empty: none)
    bool fullscreen = false;                  // the desktop's own resolution, letterboxed as in a window
    // Frames per second while only ambient animation runs (Runtime::calm()); 0, or not below the
    // target rate: off. Headless: the manual clock's frame while calm (0 keeps 1/60 s).
    int ambientFps = 0;
};

struct RenderStats;

class Backend {
public:
    virtual ~Backend() = default;
    // Called once the runtime exists.
    virtual bool init(Runtime& runtime) = 0;
    // Feeds platform events into the runtime's input queue; false once the user asked to quit.
    virtual bool pumpEvents(Runtime& runtime) = 0;
    // Real seconds for the coming frame (fixed on the headless backend).
    virtual double frameDelta() = 0;
    // After a frame step: present, pace the frame, take screenshots.
    virtual void endFrame(Runtime& runtime) = 0;
    // What drawing cost: of the window, or of the offscreen picture drawn every frame; nullptr
    // when nothing is drawn.
    virtual const RenderStats* renderStats() const { return nullptr; }
};

std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options);
// Window, drawing and sound; nullptr when this build has no window backend.
std::unique_ptr<Backend> createSdlBackend(const BackendOptions& options);

}  // namespace engine
