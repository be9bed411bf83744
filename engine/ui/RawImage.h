#pragma once
// A texture drawn over the rectangle through a texture-coordinate window. uvRect outside [0, 1]
// repeats the texture (scrolling backgrounds move uvRect.x).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Rect uvRect{0, 0, 1, 1};
    void setNativeSize();
    // The rectangle cut where uvRect crosses whole texture periods, each piece with coordinates
    // wrapped into [0, 1], so a renderer without texture repeat draws the repetition.
    void buildGeometry(std::vector<UiVertex>& out) const override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
