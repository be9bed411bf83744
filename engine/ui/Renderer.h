#pragma once
// Base of world-space drawables (sprites, skeletal figures): drawn by sorting layer, then
// sortingOrder, then hierarchy order, outside any canvas's ordering. Not hit by pointer events.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    // The area drawn, in the object's own space (world units before its transform); false when
    // there is nothing to draw.
    virtual bool localBounds(Rect& out) const = 0;

protected:
    Color color_ = Color::white();
};

}  // namespace engine
