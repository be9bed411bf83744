#pragma once
// Axis-aligned hit rectangle in world units, built from a UI rectangle. The rectangle is taken as
// centred on the transform's world position whatever its pivot, and is sized by the rectangle's
// canvas size times the caller's world-units-per-canvas-unit factor.
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace JRB::ActionLib {

class RectDetection {
public:
    RectDetection(const engine::RectTransform& rectTrans, float canvasScaler);

    void ChangeRect(const engine::RectTransform& rectTrans);
    // Lower edges count as inside, upper edges do not; z is ignored.
    bool CheckIn(const engine::Transform& trans) const;
    bool CheckIn(engine::Vec3 pos) const;
    // The point of the rectangle nearest to pos (edges included), z unchanged.
    engine::Vec3 NearPos(engine::Vec3 pos) const;

    engine::Rect rect;
    float canvasScaler;

private:
    void ConvertRect(const engine::RectTransform& rectTrans);
};

}  // namespace JRB::ActionLib
