#pragma once
// What a window's events mean to the engine, kept apart from SDL so it can be tested: window
// points (mouse) and window fractions (fingers) become reference-resolution screen points through
// the letterbox, high-DPI scale included; the mouse is pointer 0; fingers get ids by PointerIds
// (0 for the first unless the mouse holds it; the mouse is ignored while a finger holds 0);
// keys (Esc too) are input for the app to answer, closing quits; losing focus releases whatever
// is held and raises application pause, regaining it raises resume (each once per change).
// Limits: the primary mouse button only. Dependencies: none (SdlBackend feeds it SDL's events).
#include <array>
#include <cstdint>

#include "engine/backend/sdl/PointerIds.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;

struct WindowGeometry {
    int windowWidth = 1, windowHeight = 1;  // in window points
    int outputWidth = 1, outputHeight = 1;  // in drawable pixels (larger on high-DPI screens)
};

enum class FingerPhase { Down, Move, Up };

class WindowInput {
public:
    void mouseMove(Runtime& rt, const WindowGeometry& g, float x, float y);
    void mouseButton(Runtime& rt, const WindowGeometry& g, bool down, float x, float y);
    // fx, fy: fractions of the window (0..1, origin top-left), as touch screens report them.
    void finger(Runtime& rt, const WindowGeometry& g, FingerPhase phase, int64_t finger, float fx, float fy);
    // key: an engine key code (0 is ignored).
    void key(Runtime& rt, bool down, int key);
    void focus(Runtime& rt, bool gained);
    void quit(Runtime& rt);

    static Vec2 pointToScreen(const WindowGeometry& g, float x, float y);
    static Vec2 fractionToScreen(const WindowGeometry& g, float fx, float fy);

private:
    PointerIds fingers_;
    bool mouseDown_ = false;
    bool paused_ = false;
    Vec2 lastMouse_;
    std::array<Vec2, PointerIds::kMaxPointers> fingerAt_{};
};

}  // namespace engine
