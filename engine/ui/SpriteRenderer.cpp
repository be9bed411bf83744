/*
 * Derives a sprite's local bounds from its size and pivot.
 */
#include "engine/ui/SpriteRenderer.h"

namespace engine {

bool SpriteRenderer::localBounds(Rect& out) const {
    if (!sprite_) return false;
    Vec2 size = sprite_->size();
    out = {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
    // Mirrors around the pivot: x = -2 with width 10 becomes 2 - 10 = -8.
    if (flipX) out.x = -out.x - size.x;
    if (flipY) out.y = -out.y - size.y;
    return size.x > 0 && size.y > 0;
}

}  // namespace engine
