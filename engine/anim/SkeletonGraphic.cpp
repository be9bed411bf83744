#include "engine/anim/SkeletonGraphic.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {

void SkeletonGraphic::showPicture(GameObject* part, const std::string& assetPath, Vec2, Vec2) {
    auto* img = part->getComponent<Image>();
    if (!img) img = part->addComponent<Image>();
    img->raycastTarget = raycastTarget;
    auto sprite = assetPath.empty() ? nullptr : Sprite::load(assetPath);
    img->setSprite(sprite);
    // A part without a picture (or a blank one) draws nothing rather than a plain rectangle.
    img->setEnabled(sprite != nullptr);
}

}  // namespace engine
