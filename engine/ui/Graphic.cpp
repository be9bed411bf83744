#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->getComponentInParent<Canvas>(true) : nullptr; }

bool Graphic::raycastHit(Vec2 worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->containsWorldPoint(worldPoint);
}

}  // namespace engine
