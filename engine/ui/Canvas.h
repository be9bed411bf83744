#pragma once
// A canvas in camera space. A root canvas (no canvas above it) fills its camera's view: its
// rectangle is 1080 canvas units tall and 1080 x aspect wide, centred on the camera, scaled so the
// canvas is as tall as the camera's view (10 world units at orthographic size 5). UI rectangles
// under it therefore have world positions. The placement follows the camera on each layout pass.
// Draw and hit order: canvases by sorting layer, then sortingOrder, then hierarchy order; inside a
// canvas, hierarchy pre-order. A nested canvas joins its parent's order unless overrideSorting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    // Overlay and camera space both fill the camera's view (we have one kind of screen); a world
    // canvas keeps the placement and size its object was given.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    Ref<Camera> worldCamera;       // none: the main camera

    // Screen pixels per canvas unit (divide a pointer delta by it to get canvas units).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera this canvas is seen through: worldCamera, else the main camera (may be null).
    Camera* camera() const;
    // World units per canvas unit of the root canvas.
    float worldScale() const;

    // Places a root screen canvas in front of its camera (size, position, scale); nested and world
    // canvases: no-op.
    void updatePlacement();

    // A new root object with a RectTransform and a Canvas, placed at once.
    static Canvas* createRoot(const std::string& name, int sortingOrder = 0);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
