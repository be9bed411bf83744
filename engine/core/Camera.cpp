#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

float Camera::aspect() const { return float(Screen::width()) / float(std::max(1, Screen::height())); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    float h = worldHeight(), w = worldWidth();
    return {c.x + (screen.x / float(Screen::width()) - 0.5f) * w, c.y + (screen.y / float(Screen::height()) - 0.5f) * h,
            screen.z};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float h = worldHeight(), w = worldWidth();
    return {((world.x - c.x) / w + 0.5f) * float(Screen::width()),
            ((world.y - c.y) / h + 0.5f) * float(Screen::height())};
}

void Camera::onEnable() { Runtime::current().cameras().push_back(this); }
void Camera::onDisable() { std::erase(Runtime::current().cameras(), this); }

Camera* Camera::main() {
    auto& cams = Runtime::current().cameras();
    for (Camera* c : cams)
        if (c->gameObject()->compareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

}  // namespace engine
