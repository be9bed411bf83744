#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    rt->setSize({float(texture_->width) * uvRect.width, float(texture_->height) * uvRect.height});
}

void RawImage::buildGeometry(std::vector<UiVertex>& out) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Rect uv = uvRect;
    // Cuts [a, a + len] at whole numbers. A mirrored window or one over more than 16 periods is
    // drawn as one piece with coordinates left as they are (stretched or clamped by the renderer).
    auto cuts = [](float a, float len, float* at) {
        int n = 0;
        at[n++] = a;
        if (len > 0 && len <= 16)
            for (float k = std::floor(a) + 1; k < a + len - 1e-6f; k += 1) at[n++] = k;
        at[n++] = a + len;
        return n;
    };
    float us[20], vs[20];
    int nu = cuts(uv.x, uv.width, us), nv = cuts(uv.y, uv.height, vs);
    for (int i = 0; i + 1 < nu; ++i)
        for (int j = 0; j + 1 < nv; ++j) {
            float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            float x0 = r.x + (u0 - uv.x) / uv.width * r.width, x1 = r.x + (u1 - uv.x) / uv.width * r.width;
            float y0 = r.y + (v0 - uv.y) / uv.height * r.height, y1 = r.y + (v1 - uv.y) / uv.height * r.height;
            if (uv.width == 0) x0 = r.x, x1 = r.xMax();
            if (uv.height == 0) y0 = r.y, y1 = r.yMax();
            // Wrap the piece into one period.
            float bu = std::floor(std::min(u0, u1) + 1e-6f), bv = std::floor(std::min(v0, v1) + 1e-6f);
            if (uv.width < 0 || uv.width > 16) bu = 0;
            if (uv.height < 0 || uv.height > 16) bv = 0;
            appendQuad(out, {x0, y0, x1 - x0, y1 - y0}, {u0 - bu, v0 - bv, u1 - u0, v1 - v0});
        }
}

}  // namespace engine
