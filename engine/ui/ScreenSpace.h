#pragma once
// Conversions between screen points (reference pixels, origin bottom-left) and world points, for
// UI rectangles and world objects. The camera defaults to the object's canvas camera, else the main
// camera; without any camera the default view (orthographic size 5, centred at 0) is assumed.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

namespace ui {

Vec2 worldToScreen(Vec3 world, const Camera* camera = nullptr);
Vec3 screenToWorld(Vec2 screen, float z = 0, const Camera* camera = nullptr);
// The camera an object is seen through: its canvas's camera, else the main camera.
Camera* cameraFor(const GameObject* obj);
// World-aligned bounds of a rectangle on the screen.
Rect screenRect(const RectTransform& rt, const Camera* camera = nullptr);
// The centre of an object's rectangle on screen (its position for objects without one).
Vec2 screenCenter(const GameObject* obj);
// World centre of a UI rectangle (average of the corners; not the pivot).
Vec2 worldCenter(const RectTransform& rt);

}  // namespace ui
}  // namespace engine
