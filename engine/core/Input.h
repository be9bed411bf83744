#pragma once
// Polled input state, fed by the backend as a stream of events (a real mouse, a finger, a test
// script or the autoplay bot all arrive the same way). Screen coordinates are reference-resolution
// pixels, origin bottom-left. The primary mouse button is also reported as touch 0, so code that
// reads touches works with a mouse.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type;
    int pointerId = 0;  // 0: mouse or first finger
    Vec2 position;      // screen pixels (reference resolution)
    int key = 0;
};

// Key codes: lower-case ASCII for letters and digits, plus these.
namespace Key {
constexpr int Escape = 27, Space = ' ', Return = '\r', Backspace = 8, Tab = '\t';
constexpr int Left = 1000, Right = 1001, Up = 1002, Down = 1003;
}  // namespace Key

class Input {
public:
    // Polled API (static, on the current runtime).
    static int touchCount();
    static Touch getTouch(int index);
    static bool touchBeganThisFrame();
    static bool getMouseButton(int button);      // held
    static bool getMouseButtonDown(int button);  // pressed this frame
    static bool getMouseButtonUp(int button);    // released this frame
    static Vec2 mousePosition();
    static bool getKeyDown(int key);
    static bool getKey(int key);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);

    struct Pointer {
        int id = -1;
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        Vec2 position, previous, delta, pressPosition;
        TouchPhase phase = TouchPhase::Stationary;
    };

    struct State {
        std::vector<InputEvent> queue;        // events since the last frame
        std::vector<InputEvent> frameEvents;  // what this frame processed, for the event system
        std::array<Pointer, 10> pointers{};
        std::vector<int> keysDown, keysHeld, keysUp;
        Vec2 mousePosition;
        bool multiTouch = true;
        void push(const InputEvent& e) { queue.push_back(e); }
        void beginFrame();  // turns the queue into this frame's state
        Pointer* find(int id);
    };
};

}  // namespace engine
