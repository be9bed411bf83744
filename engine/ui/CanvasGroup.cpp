/*
 * Combines group settings by walking from an object up through its ancestors: alphas multiply, so
 * 0.5 under 0.5 gives 0.25, and one switched-off flag is enough to turn the result off. With no
 * groups the result is 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class F>
void forGroups(const GameObject* obj, F&& f) {
    for (const GameObject* g = obj; g; g = g->parent()) {
        for (auto& c : g->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->destroyRequested()) continue;
            f(*group);
            // This group's own values are applied before the walk ends.
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject* obj) {
    float a = 1;
    forGroups(obj, [&](CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::effectiveBlocksRaycasts(const GameObject* obj) {
    bool on = true;
    forGroups(obj, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

bool CanvasGroup::effectiveInteractable(const GameObject* obj) {
    bool on = true;
    forGroups(obj, [&](CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

}  // namespace engine
