/*
 * Resizes a picture to a reference rectangle by reducing the two automatic modes to either
 * matching the width or matching the height, then deriving the other side from the aspect. With
 * playAwake, the reference and size must be set before onStart runs.
 */
#include "src/toolkit/KeepRatio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace JRB::Common {

engine::RectTransform* KeepRatio::RectTrans() {
    if (!rectTrans) rectTrans = rectTransform();
    return rectTrans.get();
}

void KeepRatio::onStart() {
    if (playAwake) Resize();
}

void KeepRatio::Resize() {
    engine::RectTransform* rt = RectTrans();
    engine::RectTransform* sample = sampleRect.get();
    if (!rt || !sample) {
        engine::Log::warning("KeepRatio on " + gameObject()->name() + ": no reference rectangle");
        return;
    }
    // Written as a negated test so that NaN is rejected too; both sides are divided by below.
    if (!(size.x > 0) || !(size.y > 0)) {
        engine::Log::warning("KeepRatio on " + gameObject()->name() + ": the picture has no size");
        return;
    }
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::Rect ref = sample->rect();
    float W = ref.width, H = ref.height;
    float r = size.y / size.x;
    Mode m = mode;
    // A 100 by 200 picture over a 100 by 100 reference takes the width and becomes 100 by 200,
    // covering it; FullObject takes the height and gives 50 by 100.
    if (m == Mode::FullSample) m = (W > 0 && r > H / W) ? Mode::FullWidth : Mode::FullHeight;
    if (m == Mode::FullObject) m = (H > 0 && size.x / size.y > W / H) ? Mode::FullWidth : Mode::FullHeight;
    if (m == Mode::FullWidth)
        rt->setSizeDelta({W, W * r});
    else
        rt->setSizeDelta({H / r, H});
}

}  // namespace JRB::Common
