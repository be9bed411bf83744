#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

namespace engine {

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    float scale = 100.0f / sprite_->pixelsPerUnit;
    rt->setSize({sprite_->rect.width * scale, sprite_->rect.height * scale});
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

bool Image::raycastHit(Vec2 worldPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->containsWorldPoint(worldPoint)) return false;
    if (alphaHitTestMinimumThreshold <= 0 || !sprite_ || !sprite_->texture) return true;
    Vec2 local = rt->inverseTransformPoint(worldPoint);
    Rect d = drawRect();
    if (d.width <= 0 || d.height <= 0 || !d.contains(local)) return false;
    const Texture& tex = *sprite_->texture;
    if (tex.width <= 0 || tex.height <= 0) return true;
    float px = sprite_->rect.x + (local.x - d.x) / d.width * sprite_->rect.width;
    float py = sprite_->rect.y + (local.y - d.y) / d.height * sprite_->rect.height;
    float a = 1;
    if (!sprite_->texture->alphaAt(px / float(tex.width), py / float(tex.height), a)) return true;
    return a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
