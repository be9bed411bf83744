#pragma once
// Clips the descendants of its object, drawn and hit alike, to its rectangle (the world-aligned
// bounds of it when rotated). Nested masks intersect. A descendant wholly outside is left out of
// the draw list, so it is neither drawn nor hit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask : public Component {
public:
    Vec2 padding;  // canvas units taken off each side
    // World-aligned clip rectangle; false when the object has no RectTransform.
    bool worldClipRect(Rect& out) const;
};

using RectMask2D = RectMask;

}  // namespace engine
