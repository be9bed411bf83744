/*
 * Moves an object along a CustomPath by dragging, in equal steps of progress. Pointer events on
 * the drag object become world movements, which are checked against the allowed direction, turned
 * along the current step and applied. Reaching a step's end snaps the object there, reports
 * progress and loads the next step. The step data always derive from currentPoint, so
 * UpdateMoveDetail must follow each change of it.
 */
#include "src/interaction/DragFollowPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/toolkit/Master.h"

namespace JRB::ActionLib {

using namespace engine;
using JRB::Common::Master;

int DragFollowPath::Steps() const {
    // A step count of 0 or less would divide by zero: one step, with an error at Init.
    return std::max(1, breakPoint);
}

void DragFollowPath::Init() {
    if (isInit) return;
    if (!dragObject || !movePath) {
        Log::error("DragFollowPath " + gameObject()->name() + ": no drag object or path authored");
        return;
    }
    if (breakPoint < 1) Log::error("DragFollowPath " + gameObject()->name() + ": breakPoint below 1, using 1");
    // Set only once the authored references are there, so a failed Init can be called again.
    isInit = true;
    _downId = Master::AddEventTriggerListener(
        dragObject.get(), EventTriggerType::PointerDown, [this](PointerEventData& d) { OnPointerDown(d); }, this);
    _dragId = Master::AddEventTriggerListener(
        dragObject.get(), EventTriggerType::Drag, [this](PointerEventData& d) { OnDrag(d); }, this);
    Reset();
}

void DragFollowPath::onDestroy() {
    if (auto* t = dragObject.get()) {
        if (_downId) Master::RemoveEventTriggerListener(t, EventTriggerType::PointerDown, _downId);
        if (_dragId) Master::RemoveEventTriggerListener(t, EventTriggerType::Drag, _dragId);
    }
}

void DragFollowPath::Reset() {
    _progress = 0;
    currentPoint = 0;
    // Must run before the object is placed, because it works out startPos for step 0.
    UpdateMoveDetail();
    if (dragObject) dragObject->transform().setPosition(startPos);
}

// With 10 steps and currentPoint 3, the step runs from progress 0.3 to 0.4. An anchor without a
// PointDir, or with None, leaves the previous direction in force. After the last step both ends
// fall on the path's end.
void DragFollowPath::UpdateMoveDetail() {
    CustomPath* path = movePath.get();
    if (!path) return;
    float n = float(Steps());
    auto [segment, unused] = path->GetInforPath(float(currentPoint) / n);
    (void)unused;
    GameObject* anchors = path->gameObject();
    if (segment >= 0 && segment < anchors->childCount())
        if (auto* pd = anchors->child(segment)->getComponent<PointDir>(); pd && pd->Dir() != DirOption::None)
            currentDir = pd->Dir();
    startPos = path->GetPos(float(currentPoint) / n);
    endPos = path->GetPos(float(currentPoint + 1) / n);
    currentMoveVt = endPos - startPos;
}

Vec3 DragFollowPath::PointerWorld(const PointerEventData& data) const {
    Camera* cam = Camera::main();
    Vec3 p = cam ? cam->screenToWorldPoint({data.position.x, data.position.y, 0}) : Vec3{};
    p.z = transform().position().z;
    return p;
}

// Takes a fresh reference point, otherwise the first drag would include the jump from where the
// last one ended.
void DragFollowPath::OnPointerDown(PointerEventData& data) { lastPos = PointerWorld(data); }

void DragFollowPath::OnDrag(PointerEventData& data) {
    Vec3 p = PointerWorld(data);
    currentDragVt = p - lastPos;
    lastPos = p;
    MoveObject();
}

// Only the sign on the allowed axis counts, so a slanted drag passes, while a still pointer or
// None does not.
bool DragFollowPath::CheckAbleDir(Vec3 d, DirOption dir) {
    switch (dir) {
        case DirOption::Up:
            return d.y > 0;
        case DirOption::Down:
            return d.y < 0;
        case DirOption::Left:
            return d.x < 0;
        case DirOption::Right:
            return d.x > 0;
        default:
            return false;
    }
}

Vec3 DragFollowPath::ConvertDragVt(Vec3 d, Vec3 m, DirOption dir) {
    // Axis-aligned steps are handled first, as the slope below would divide by zero.
    if (m.x == 0) return {0, d.y, d.z};
    if (m.y == 0) return {d.x, 0, d.z};
    float k = m.x / m.y;
    // Lays the drag's whole length along the step's direction, while b keeps only the allowed axis
    // and follows the slope.
    float y = std::sqrt((d.x * d.x + d.y * d.y) / (1 + k * k));
    if (m.y < 0) y = -y;
    Vec3 a{k * y, y, d.z};
    Vec3 b;
    switch (dir) {
        case DirOption::Left:
        case DirOption::Right:
            b = {d.x, d.x / k, d.z};
            break;
        case DirOption::Up:
        case DirOption::Down:
            b = {k * d.y, d.y, d.z};
            break;
        default:
            b = {0, 0, d.z};
    }
    // Both lie on the same line, so the smaller x is the shorter move. For step direction (1, 1)
    // and Right, a drag of (3, 4) gives b = (3, 3), while (3, 1) gives a, about (2.24, 2.24): the
    // object never outruns the pointer.
    return std::fabs(b.x) <= std::fabs(a.x) ? b : a;
}

void DragFollowPath::MoveObject() {
    if (!dragObject || !CheckAbleDir(currentDragVt, currentDir)) return;
    Vec3 v = ConvertDragVt(currentDragVt, currentMoveVt, currentDir);
    if (v.x == 0 && v.y == 0) return;
    Transform& t = dragObject->transform();
    if (Vec3::distance(t.position(), endPos) > v.length()) {
        t.setPosition(t.position() + v);
        return;
    }
    // At the path's end the remaining distance is zero, so further drags arrive here; returning
    // stops currentPoint from growing and progress 1 from being reported again.
    if (_progress >= 1) return;
    // Any movement beyond the step's end is dropped, so one drag event completes at most one step
    // and no step is skipped.
    t.setPosition(endPos);
    ++currentPoint;
    _progress = std::clamp(float(currentPoint) / float(Steps()), 0.0f, 1.0f);
    OnProgress.invoke(_progress);
    UpdateMoveDetail();
}

}  // namespace JRB::ActionLib
