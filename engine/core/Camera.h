#pragma once
// Orthographic camera looking down -z. Its view is 2*orthographicSize world units tall and fills
// its viewport: the scene's part of the screen (Screen::sceneRect), or the whole screen for an
// overlay camera, which draws what lies over the reserved edges (a banner). A screen point
// (reference pixels, origin bottom-left) converts to the world point under it.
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

    // An overlay camera sees the whole screen, whatever the scene leaves free, and is never the
    // main camera.
    bool overlay() const { return overlay_; }
    void setOverlay(bool on) { overlay_ = on; }
    // The part of the screen this camera draws into (screen points), and whether a screen point
    // lies in it (a press outside reaches nothing this camera shows).
    Rect viewport() const;
    bool viewportContains(Vec2 screen) const;

    // The main camera: the first enabled camera on an object tagged "MainCamera", else the first
    // enabled camera in the loaded scenes; overlay cameras are never it.
    static Camera* main();
    // The one overlay camera, made on first use on a persistent object far from the scene's.
    static Camera* overlayCamera();

    void onEnable() override;
    void onDisable() override;

private:
    float orthoSize_ = 5.0f;
    Color background_{0.53f, 0.81f, 0.98f, 1};
    bool overlay_ = false;
};

}  // namespace engine
