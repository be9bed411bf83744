/*
 * Keeps a world-space rectangle for point tests and clamping. It is a snapshot: after the UI
 * rectangle moves or resizes, ChangeRect must be called, and it reuses the scaler in canvasScaler.
 */
#include "src/kit/RectDetection.h"

#include <algorithm>

namespace JRB::ActionLib {

RectDetection::RectDetection(const engine::RectTransform& rectTrans, float scaler) : canvasScaler(scaler) {
    ConvertRect(rectTrans);
}

void RectDetection::ChangeRect(const engine::RectTransform& rectTrans) { ConvertRect(rectTrans); }

void RectDetection::ConvertRect(const engine::RectTransform& rectTrans) {
    engine::Rect local = rectTrans.rect();
    // A width of 200 at a scaler of 0.01 becomes 2 world units.
    float w = local.width * canvasScaler;
    float h = local.height * canvasScaler;
    engine::Vec3 p = rectTrans.position();
    rect = engine::Rect(p.x - w / 2, p.y - h / 2, w, h);
}

bool RectDetection::CheckIn(const engine::Transform& trans) const { return CheckIn(trans.position()); }

bool RectDetection::CheckIn(engine::Vec3 pos) const {
    return pos.x >= rect.x && pos.x < rect.xMax() && pos.y >= rect.y && pos.y < rect.yMax();
}

engine::Vec3 RectDetection::NearPos(engine::Vec3 pos) const {
    // Needs a width and height that are not negative. A point clamped to an upper edge still fails
    // CheckIn.
    return {std::clamp(pos.x, rect.x, rect.xMax()), std::clamp(pos.y, rect.y, rect.yMax()), pos.z};
}

}  // namespace JRB::ActionLib
