/*
 * Fits a root canvas to its camera's view and registers canvases with the event system while they
 * are enabled. Placement gives the rectangle a fixed reference height and a width from the aspect
 * ratio, then scales it to world units and centres it on the camera. World-space and nested
 * canvases keep their own placement.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    // A scene shrunk above a banner shows fewer screen points per canvas unit.
    const Camera* cam = camera();
    const float h = cam ? cam->viewport().height : Screen::sceneRect().height;
    return h / kReferenceHeight;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so this canvas does not find itself.
    GameObject* p = gameObject()->parent();
    return !p || !p->getComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    // Goes all the way up without stopping at the first canvas, so the topmost one wins.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>()) top = c;
    return top;
}

Camera* Canvas::camera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

float Canvas::worldScale() const {
    Camera* cam = camera();
    float h = cam ? cam->worldHeight() : 10.0f;
    return h / kReferenceHeight;
}

void Canvas::updatePlacement() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Camera* cam = camera();
    // The max avoids dividing by a zero screen height.
    float aspect = cam ? cam->aspect() : float(Screen::width()) / float(std::max(1, Screen::height()));
    Vec2 size{kReferenceHeight * aspect, kReferenceHeight};
    // Each setter runs only on a difference, so a repeated call with nothing changed writes
    // nothing.
    if (rt->anchorMin() != Vec2{0.5f, 0.5f}) rt->setAnchorMin({0.5f, 0.5f});
    if (rt->anchorMax() != Vec2{0.5f, 0.5f}) rt->setAnchorMax({0.5f, 0.5f});
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->setPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);
    // Reference height times this scale is the camera's world height: at 10 units the canvas is 10
    // high and 10 * aspect wide.
    float s = worldScale();
    Vec3 scale{s, s, 1};
    if (rt->localScale() != scale) rt->setLocalScale(scale);
    if (rt->localEulerAngles() != Vec3{}) rt->setLocalEulerAngles({});
    Vec3 at = rt->position();
    Vec3 want = at;
    if (cam) {
        Vec3 c = cam->transform().position();
        // Follows the camera in x and y only; the canvas keeps its own depth.
        want = {c.x, c.y, at.z};
    }
    if (at != want) rt->setPosition(want);
}

Canvas* Canvas::createRoot(const std::string& name, int order) {
    GameObject* g = GameObject::createUI(name);
    auto* c = g->addComponent<Canvas>();
    c->sortingOrder = order;
    c->updatePlacement();
    return c;
}

void Canvas::onEnable() {
    Runtime::current().service<EventSystem>().registerCanvas(this);
    updatePlacement();
}

void Canvas::onDisable() {
    if (auto* es = Runtime::current().findService<EventSystem>()) es->unregisterCanvas(this);
}

}  // namespace engine
