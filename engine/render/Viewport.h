#pragma once
// Where the 16:9 reference picture lands in a window of any size, and the conversions between
// window pixels, reference-resolution screen points (origin bottom-left, y up) and world points.
// Pure math: the backends use it for letterboxing, input mapping and projecting the world.
#include "engine/core/Math.h"

namespace engine {

constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;

// A rectangle in output pixels, origin top-left, y down (the way windows and surfaces count).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the reference aspect centred in an output of w x h pixels; the rest
// of the output is the letterbox (or pillarbox) bars.
PixelRect letterbox(int outputWidth, int outputHeight, int refWidth = kReferenceWidth,
                    int refHeight = kReferenceHeight);

// An output pixel position (may be fractional) to reference-resolution screen coordinates,
// clamped to the picture so a pointer over a bar stays on the nearest edge.
Vec2 outputToScreen(Vec2 outputPixel, const PixelRect& picture, int refWidth = kReferenceWidth,
                    int refHeight = kReferenceHeight);

// Orthographic projection of the world into the picture: the camera's centre is the picture's
// centre and 2 * orthoSize world units span its height.
struct WorldView {
    Vec2 center;
    float orthoSize = 5.0f;
    PixelRect picture;

    float pixelsPerUnit() const { return float(picture.h) / (2.0f * orthoSize); }
    Vec2 worldToPixel(Vec2 world) const {
        float ppu = pixelsPerUnit();
        return {float(picture.x) + float(picture.w) * 0.5f + (world.x - center.x) * ppu,
                float(picture.y) + float(picture.h) * 0.5f - (world.y - center.y) * ppu};
    }
};

}  // namespace engine
