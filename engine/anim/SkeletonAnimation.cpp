/*
 * Gives each part a sprite measured in rig pixels, which the base player's part scale then turns
 * into world units. Sorting is written when a picture changes and again on each late update, so
 * later changes to the player's layer or order reach the parts.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

void SkeletonAnimation::showPicture(GameObject* part, const std::string& assetPath, Vec2 size, Vec2 pivot) {
    auto* r = part->getComponent<SpriteRenderer>();
    if (!r) r = part->addComponent<SpriteRenderer>();
    r->sortingLayerName = sortingLayerName;
    r->sortingOrder = sortingOrder;
    auto base = assetPath.empty() ? nullptr : Sprite::load(assetPath);
    if (!base || !base->texture || size.x <= 0) {
        r->setSprite(nullptr);
        return;
    }
    // Pixels per unit chosen so the picture covers the part's rig size (one rig pixel per local unit).
    float ppu = base->rect.width / size.x;
    // A picture 256 pixels wide for a part 128 wide gets 2 pixels per unit and so spans 128 local
    // units; its height follows the picture's own proportions.
    r->setSprite(Sprite::fromTexture(base->texture, base->rect, pivot, ppu));
}

// This covers direct children with a sprite renderer, including ones that are not rig parts.
void SkeletonAnimation::onLateUpdate() {
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (auto* r = gameObject()->child(i)->getComponent<SpriteRenderer>()) {
            r->sortingLayerName = sortingLayerName;
            r->sortingOrder = sortingOrder;
        }
}

}  // namespace engine
