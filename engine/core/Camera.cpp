/*
 * Converts between screen points and world points for an orthographic camera, and picks the main
 * and overlay cameras from the runtime's list. Cameras join that list when enabled and leave it
 * when disabled, so lookups see only enabled ones, in the order they were enabled.
 */
#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

float Camera::aspect() const { return float(Screen::width()) / float(std::max(1, Screen::height())); }

Rect Camera::viewport() const {
    if (overlay_) return {0, 0, float(Screen::width()), float(Screen::height())};
    return Screen::sceneRect();
}

bool Camera::viewportContains(Vec2 screen) const { return viewport().contains(screen); }

// With size 5 on a 1000 by 500 screen and nothing reserved, the view is 20 by 10 units; point
// (750, 250) lies 5 units right of the camera. The floor on the divisor avoids dividing by zero.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    float h = worldHeight(), w = worldWidth();
    const Rect v = viewport();
    return {c.x + ((screen.x - v.x) / std::max(1e-6f, v.width) - 0.5f) * w,
            c.y + ((screen.y - v.y) / std::max(1e-6f, v.height) - 0.5f) * h, screen.z};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float h = worldHeight(), w = worldWidth();
    const Rect v = viewport();
    return {v.x + ((world.x - c.x) / w + 0.5f) * v.width, v.y + ((world.y - c.y) / h + 0.5f) * v.height};
}

void Camera::onEnable() { Runtime::current().cameras().push_back(this); }
void Camera::onDisable() { std::erase(Runtime::current().cameras(), this); }

Camera* Camera::overlayCamera() {
    for (Camera* c : Runtime::current().cameras())
        if (c->overlay_) return c;
    GameObject* g = GameObject::create("Overlay Camera");
    // Far from the scene, so nothing of the scene's world is seen through it by mistake.
    g->transform().setPosition({0, -100000, -10});
    auto* cam = g->addComponent<Camera>();
    cam->setOverlay(true);
    Runtime::current().scenes().dontDestroyOnLoad(g);
    return cam;
}

// Two passes, so a tagged camera wins even over an untagged one enabled earlier. Callers must
// handle null.
Camera* Camera::main() {
    auto& cams = Runtime::current().cameras();
    for (Camera* c : cams)
        if (!c->overlay_ && c->gameObject()->compareTag("MainCamera")) return c;
    for (Camera* c : cams)
        if (!c->overlay_) return c;
    return nullptr;
}

}  // namespace engine
