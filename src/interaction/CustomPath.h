#pragma once
// A curve of cubic Bezier segments laid out as scene objects, evaluated by overall progress 0..1.
// The object's children, in order, are the anchors; anchor i and i + 1 bound segment i. Each anchor
// has two handle children: child 0 is used when the anchor ends a segment, child 1 when it starts
// one. Only world positions are read, so the path can be moved or scaled as a whole.
//
// pathLengths (one per segment) and totalLength are authored: Measure() fills them when the path
// is built. A segment's length fraction is used directly as its curve parameter.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace JRB::ActionLib {

class CustomPath : public engine::Component {
public:
    static constexpr float delta = 0.05f;  // authoring step, not read at run time

    std::vector<float> pathLengths;  // authored: length of each segment
    float totalLength = 0;           // authored: their sum
    int division = 5;                // authoring parameter, not read at run time

    const std::vector<float>& PathLengths() const { return pathLengths; }
    float TotalLength() const { return totalLength; }

    // (segment index, segment parameter) at overall progress t; beyond the end: (last, 1).
    std::pair<int, float> GetInforPath(float t) const;
    engine::Vec3 GetPos(float totalDelta) const;
    engine::Vec3 GetPos(int pathOrder, float delta) const;
    static engine::Vec3 GetPos(const engine::GameObject* startPoint, const engine::GameObject* endPoint, float delta);

    // Authoring step: one segment per neighbouring pair of anchors, each measured as a polyline of
    // `division` * 20 pieces; fills pathLengths and totalLength.
    void Measure();

private:
    bool _warned = false;
    void warnOnce(const std::string& what) const;
};

}  // namespace JRB::ActionLib
