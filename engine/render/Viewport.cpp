#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

PixelRect letterbox(int outW, int outH, int refW, int refH) {
    if (outW <= 0 || outH <= 0 || refW <= 0 || refH <= 0) return {};
    // Compare in integers so an exact 16:9 output gets no one-pixel bar from rounding.
    long long lhs = (long long)outW * refH, rhs = (long long)outH * refW;
    PixelRect r;
    if (lhs > rhs) {  // wider than the reference: bars left and right
        r.h = outH;
        r.w = int((long long)outH * refW / refH);
    } else {
        r.w = outW;
        r.h = int((long long)outW * refH / refW);
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

Vec2 outputToScreen(Vec2 p, const PixelRect& pic, int refW, int refH) {
    if (pic.w <= 0 || pic.h <= 0) return {0, 0};
    float sx = (p.x - float(pic.x)) * float(refW) / float(pic.w);
    float sy = (p.y - float(pic.y)) * float(refH) / float(pic.h);
    sx = std::clamp(sx, 0.0f, float(refW));
    sy = std::clamp(sy, 0.0f, float(refH));
    return {sx, float(refH) - sy};
}

}  // namespace engine
