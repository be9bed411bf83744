/*
 * Shortcuts for building UI objects in tests and for turning canvas positions into screen
 * positions for input.
 */
#include "support/UiTestHelpers.h"

#include "engine/core/Application.h"

namespace testing_support {

engine::GameObject* makeRect(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* g = engine::GameObject::createUI(name, parent);
    g->rectTransform()->setSize(size);
    return g;
}

engine::Canvas* makeCanvas(const std::string& name, int sortingOrder) {
    // Adds a camera only when there is no main one, so a test can make several canvases and still
    // have a single main camera from here.
    if (!engine::Camera::main()) {
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
    }
    return engine::Canvas::createRoot(name, sortingOrder);
}

engine::Image* makeImage(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* g = engine::GameObject::createUI(name, parent);
    g->rectTransform()->setSizeDelta(size);
    g->rectTransform()->setAnchoredPosition(pos);
    return g->addComponent<engine::Image>();
}

// p is measured from the canvas centre, so (0, 0) gives the middle of the screen. The height alone
// sets the scale for both axes: on a screen half the reference height k is 0.5, and p.x = 100
// lands 50 pixels right of centre.
engine::Vec2 canvasToScreen(engine::Vec2 p) {
    float k = float(engine::Screen::height()) / engine::Canvas::kReferenceHeight;
    return {float(engine::Screen::width()) * 0.5f + p.x * k, float(engine::Screen::height()) * 0.5f + p.y * k};
}

}  // namespace testing_support
