#pragma once
// A sprite in the world, sized by its pixels per unit, placed by its pivot. flipX/flipY mirror the
// picture only (not the children).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    bool flipX = false;
    bool flipY = false;

    bool localBounds(Rect& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
