#pragma once
// Orthographic camera looking down -z. The screen is 2*orthographicSize world units tall, and a
// screen point (reference pixels, origin bottom-left) converts to the world point under it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize() const { return orthoSize_; }
    void setOrthographicSize(float s) { orthoSize_ = s; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    float aspect() const;

    Vec3 screenToWorldPoint(Vec3 screen) const;  // z of the result is the given z
    Vec2 worldToScreenPoint(Vec3 world) const;
    float worldHeight() const { return orthoSize_ * 2; }
    float worldWidth() const { return worldHeight() * aspect(); }

    // The main camera: the first enabled camera on an object tagged "MainCamera", else the first
    // enabled camera in the loaded scenes.
    static Camera* main();

    void onEnable() override;
    void onDisable() override;

private:
    float orthoSize_ = 5.0f;
    Color background_{0.53f, 0.81f, 0.98f, 1};
};

}  // namespace engine
