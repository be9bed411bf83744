#pragma once
// Lets the child push an object along a CustomPath with a finger. The path is cut into breakPoint
// steps; the object moves only while the finger moves the way the current part of the path allows
// (the PointDir of the anchor the step starts on), by the finger's travel projected on the step,
// and snaps to the step's end when it gets there. OnProgress reports currentPoint / breakPoint
// after every completed step; after the last one further drags do nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Multicast.h"
#include "src/interaction/CustomPath.h"
#include "src/interaction/PointDir.h"

namespace JRB::ActionLib {

class DragFollowPath : public engine::Component {
public:
    using DirOption = PointDir::DirOption;

    engine::Multicast<float> OnProgress;
    engine::Ref<engine::EventTrigger> dragObject;  // authored: the pushed object
    engine::Ref<CustomPath> movePath;              // authored
    int breakPoint = 30;
    int currentPoint = 0;
    DirOption currentDir = DirOption::None;
    engine::Vec3 startPos, endPos, currentMoveVt, lastPos, currentDragVt;
    bool isInit = false;

    engine::EventTrigger* DragObject() const { return dragObject.get(); }
    CustomPath* MovePath() const { return movePath.get(); }
    float Progress() const { return _progress; }

    void Init();
    void Reset();
    void OnPointerDown(engine::PointerEventData& data);
    void OnDrag(engine::PointerEventData& data);

    // The finger's movement d turned into a movement along the step m (exposed for tests).
    static engine::Vec3 ConvertDragVt(engine::Vec3 d, engine::Vec3 m, DirOption dir);
    static bool CheckAbleDir(engine::Vec3 d, DirOption dir);

    void onDestroy() override;

private:
    void UpdateMoveDetail();
    void MoveObject();
    int Steps() const;
    engine::Vec3 PointerWorld(const engine::PointerEventData& data) const;
    float _progress = 0;
    int _downId = 0, _dragId = 0;
};

}  // namespace JRB::ActionLib
