/*
 * Turns overall progress along a chain of Bezier segments into a world position. GetInforPath uses
 * the stored lengths to find the segment and the parameter in it, and the GetPos overloads
 * evaluate the curve from the anchors and their handles. Measure produces those lengths, so it
 * must be run again when the shape changes.
 */
#include "src/interaction/CustomPath.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace JRB::ActionLib {

using namespace engine;

namespace {
// An anchor without the wanted handle stands in for it, so a bare anchor still gives a valid
// curve.
Vec3 HandleOr(const GameObject* anchor, int index) {
    const GameObject* h = anchor->childCount() > index ? anchor->child(index) : nullptr;
    return (h ? h : anchor)->transform().position();
}
}  // namespace

void CustomPath::warnOnce(const std::string& what) const {
    if (_warned) return;
    const_cast<CustomPath*>(this)->_warned = true;
    Log::error("CustomPath " + gameObject()->name() + ": " + what);
}

// Walks along the segments, taking off each length passed. With lengths 2 and 3 and t = 0.6, 3
// units are wanted: 2 are used up by segment 0, and the remaining 1 of 3 gives {1, 0.33}.
std::pair<int, float> CustomPath::GetInforPath(float t) const {
    if (pathLengths.empty()) {
        warnOnce("no segment lengths authored");
        return {0, 0};
    }
    float a = totalLength * t;
    for (size_t i = 0; i < pathLengths.size(); ++i) {
        float len = pathLengths[i];
        if (a <= len) return {int(i), len > 0 ? std::clamp(a / len, 0.0f, 1.0f) : 0.0f};
        a -= len;
    }
    // Reached when t is above 1 or rounding leaves a small rest.
    return {int(pathLengths.size()) - 1, 1};
}

Vec3 CustomPath::GetPos(float totalDelta) const {
    auto [i, d] = GetInforPath(totalDelta);
    return GetPos(i, d);
}

Vec3 CustomPath::GetPos(int pathOrder, float delta) const {
    const GameObject* go = gameObject();
    if (pathOrder < 0 || pathOrder + 1 >= go->childCount()) {
        // More lengths than anchor pairs: stay on what exists instead of reading past the end.
        warnOnce("segment " + std::to_string(pathOrder) + " has no end anchor (" + std::to_string(go->childCount()) +
                 " anchors)");
        return go->childCount() > 0 ? go->child(go->childCount() - 1)->transform().position() : transform().position();
    }
    return GetPos(go->child(pathOrder), go->child(pathOrder + 1), delta);
}

Vec3 CustomPath::GetPos(const GameObject* startPoint, const GameObject* endPoint, float delta) {
    Vec3 p0 = startPoint->transform().position(), p3 = endPoint->transform().position();
    Vec3 p1 = HandleOr(startPoint, 1), p2 = HandleOr(endPoint, 0);
    float s = 1 - delta;
    // Cubic Bernstein weights, which sum to 1: at delta 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return p0 * (s * s * s) + p1 * (3 * s * s * delta) + p2 * (3 * s * delta * delta) + p3 * (delta * delta * delta);
}

void CustomPath::Measure() {
    pathLengths.clear();
    totalLength = 0;
    const GameObject* go = gameObject();
    // A division of 5 gives 100 pieces per segment; values below 1 count as 1.
    int pieces = std::max(1, division) * 20;
    for (int i = 0; i + 1 < go->childCount(); ++i) {
        float len = 0;
        Vec3 prev = GetPos(go->child(i), go->child(i + 1), 0);
        for (int k = 1; k <= pieces; ++k) {
            Vec3 p = GetPos(go->child(i), go->child(i + 1), float(k) / float(pieces));
            len += Vec3::distance(prev, p);
            prev = p;
        }
        pathLengths.push_back(len);
        totalLength += len;
    }
}

}  // namespace JRB::ActionLib
