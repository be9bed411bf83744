/*
 * Converts between world and screen points and derives screen bounds and centres of objects from
 * that. A null camera falls back to the main camera, and without one to a fixed default view. The
 * object-based helpers first pick the camera through cameraFor(), then go through worldToScreen().
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// The default view when no camera exists: orthographic size 5 centred on the origin.
Vec2 viewSize() {
    // The height is raised to at least 1 so the division holds for a screen of zero height.
    float aspect = float(Screen::width()) / float(std::max(1, Screen::height()));
    return {10.0f * aspect, 10.0f};
}
}  // namespace

Vec2 worldToScreen(Vec3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (camera) return camera->worldToScreenPoint(world);
    Vec2 v = viewSize();
    // The world origin lands mid-screen: x = 0 on a 1920 wide screen gives 0.5 * 1920 = 960.
    // screenToWorld() inverts this, so change both together.
    return {(world.x / v.x + 0.5f) * float(Screen::width()), (world.y / v.y + 0.5f) * float(Screen::height())};
}

Vec3 screenToWorld(Vec2 screen, float z, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (camera) return camera->screenToWorldPoint({screen.x, screen.y, z});
    Vec2 v = viewSize();
    return {(screen.x / float(Screen::width()) - 0.5f) * v.x, (screen.y / float(Screen::height()) - 0.5f) * v.y, z};
}

// The root canvas decides, so objects under nested canvases share its camera.
Camera* cameraFor(const GameObject* obj) {
    if (obj)
        if (auto* c = obj->getComponentInParent<Canvas>(true)) return c->rootCanvas()->camera();
    return Camera::main();
}

Rect screenRect(const RectTransform& rt, const Camera* camera) {
    if (!camera) camera = cameraFor(rt.gameObject());
    Vec2 c[4];
    rt.worldCorners(c);
    // The corners are 2D, so each one is projected at the object's own depth.
    float z = rt.position().z;
    Vec2 p = worldToScreen({c[0], z}, camera);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (int i = 1; i < 4; ++i) {
        Vec2 q = worldToScreen({c[i], z}, camera);
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 worldCenter(const RectTransform& rt) {
    Vec2 c[4];
    rt.worldCorners(c);
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

Vec2 screenCenter(const GameObject* obj) {
    if (!obj) return {};
    if (RectTransform* rt = obj->rectTransform())
        return worldToScreen({worldCenter(*rt), rt->position().z}, cameraFor(obj));
    return worldToScreen(obj->transform().position(), cameraFor(obj));
}

}  // namespace engine::ui
