#pragma once
// Small builders for UI tests: a main camera, a root canvas, images placed in canvas units, and a
// component that records the pointer events it receives.
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace testing_support {

// A camera tagged "MainCamera" at the origin (orthographic size 5) and a root canvas on it.
engine::Canvas* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);

// An image of `size` canvas units whose pivot sits at `pos` (anchored position, anchors centred).
engine::Image* makeImage(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                         engine::Vec2 size = {100, 100});

// A bare UI rectangle of `size` canvas units (nothing drawn).
engine::GameObject* makeRect(const std::string& name, engine::GameObject* parent, engine::Vec2 size);

// The screen point of a canvas point (canvas units from the centre of a root canvas).
engine::Vec2 canvasToScreen(engine::Vec2 canvasPoint);

// Logs every event it handles as "<object name>:<event>" into a shared list.
class EventLog {
public:
    std::vector<std::string> lines;
    void add(const engine::GameObject* g, const char* what) { lines.push_back(g->name() + ":" + what); }
    void clear() { lines.clear(); }
};

class RecordingHandler : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IDropHandler {
public:
    explicit RecordingHandler(EventLog& log) : log_(log) {}
    engine::PointerEventData last;
    std::string lastDropped;  // name of pointerDrag seen by the last drop
    void onPointerDown(engine::PointerEventData& d) override { record(d, "down"); }
    void onPointerUp(engine::PointerEventData& d) override { record(d, "up"); }
    void onPointerClick(engine::PointerEventData& d) override { record(d, "click"); }
    void onBeginDrag(engine::PointerEventData& d) override { record(d, "begindrag"); }
    void onDrag(engine::PointerEventData& d) override { record(d, "drag"); }
    void onEndDrag(engine::PointerEventData& d) override { record(d, "enddrag"); }
    void onDrop(engine::PointerEventData& d) override {
        lastDropped = d.pointerDrag ? d.pointerDrag->name() : "";
        record(d, "drop");
    }

private:
    void record(engine::PointerEventData& d, const char* what) {
        last = d;
        log_.add(gameObject(), what);
    }
    EventLog& log_;
};

}  // namespace testing_support
