#pragma once
// The one order shared by drawing and hit testing. collectDrawList lists every visible graphic and
// world renderer bottom to top:
//   batches (each root canvas, each nested canvas with overrideSorting, each world renderer) sort by
//   sorting layer, then sortingOrder, then the order they are met walking the loaded scenes
//   (active scene first, persistent scene after, hierarchy pre-order); inside a canvas batch,
//   graphics come in hierarchy pre-order (later siblings on top).
// Each item carries its effective colour (canvas-group alphas multiplied in), its world corners and
// the clip rectangle of the masks above it. Items wholly clipped away, of zero scale, inactive or
// disabled are left out. The event system raycasts the same list from the top.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Renderer;

namespace ui {

// What a draw item's component is, found once per component type, so the renderer need not ask.
enum class DrawKind : uint8_t { Other, Image, Text, RawImage, Sprite };

struct DrawItem {
    Component* component = nullptr;  // the graphic or the renderer
    DrawKind kind = DrawKind::Other;
    Graphic* graphic = nullptr;    // canvas items
    Renderer* renderer = nullptr;  // world items
    Canvas* canvas = nullptr;      // the batch's canvas (nullptr for world items)
    Camera* camera = nullptr;      // the camera that shows it (may be null without cameras)
    Color color;                   // colour with group alpha applied
    // Where the picture's bottom-left, top-left, top-right and bottom-right land in the world
    // (mirroring swaps them, so mapping the texture onto them in this order draws it right).
    Vec2 corners[4];
    bool clipped = false;
    Rect clip;                 // world-aligned, valid when clipped
    bool raycastable = false;  // raycast target, not under a group that lets hits through
    bool interactable = true;  // canvas groups allow interaction
    int sortingLayer = 0;      // index (see SortingLayers.h)
    int sortingOrder = 0;
    float z = 0;  // world z of the item's object
};

struct DrawList {
    std::vector<DrawItem> items;  // bottom to top

    // Scratch kept between calls so a steady frame does not allocate.
    struct Batch {
        int layer, order, seq;
        GameObject* root;
        Canvas* canvas;
        Renderer* renderer;
        float alpha;
        bool blocks, interactable, clipped;
        Rect clip;
    };
    std::vector<Batch> batches;
};

// Runs the layout pass (canvas placement, layout groups), then fills `out` (cleared first).
void collectDrawList(DrawList& out);
// Canvas placement and layout groups only.
void updateLayout();

// The topmost raycastable graphic under a screen point, searching from the top of the list.
bool raycast(const DrawList& list, Vec2 screen, RaycastResult& out);
// Every raycastable graphic under the point, topmost first (out cleared first).
void raycastAll(const DrawList& list, Vec2 screen, std::vector<RaycastResult>& out);

}  // namespace ui
}  // namespace engine
