#pragma once
// Base of everything drawn on a canvas. Needs a RectTransform (createUI objects) and a Canvas on
// an ancestor (or itself) to be drawn. A graphic at alpha 0 still takes hits while it is a
// raycast target: covers that fade out must be authored as non-targets or deactivated.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// A vertex of a graphic's triangles: world position and texture coordinates (v = 0 at the bottom).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    // Through setColor, so subclasses that derive state from the colour (text runs) see fades.
    void setAlpha(float a) {
        Color c = color_;
        c.a = a;
        setColor(c);
    }

    bool raycastTarget = true;

    // The nearest canvas on this object or an ancestor (nullptr: not on a canvas, not drawn).
    Canvas* canvas() const;
    // Whether a world point hits this graphic; the default is its (rotated, mirrored) rectangle.
    virtual bool raycastHit(Vec2 worldPoint) const;
    // Triangles (three vertices each) in world space covering what this graphic draws, appended to
    // out. The default is its rectangle with the whole texture; images add fill and sprite rects,
    // raw images their repeated texture window. Texts are laid out by the renderer instead.
    virtual void buildGeometry(std::vector<UiVertex>& out) const;
    // Appends two triangles covering a local rectangle mapped onto a texture-coordinate rectangle.
    void appendQuad(std::vector<UiVertex>& out, Rect local, Rect uv) const;

protected:
    Color color_ = Color::white();
};

}  // namespace engine
