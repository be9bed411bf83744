#pragma once
// A large rectangle of a picture in which every pixel is opaque (the inside of a rounded panel,
// a card's face), found once when the picture is made: whatever a drawing of the picture hides
// inside it need not be drawn.
#include "engine/render/soft/SoftImage.h"

namespace engine::soft {

// In picture pixels; empty when the picture has no opaque run through its middle.
PixelBox opaqueCore(const Image& image);

}  // namespace engine::soft
