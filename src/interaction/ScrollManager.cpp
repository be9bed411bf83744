/*
 * Creating this component looks up a canvas and replaces GhostItem's two static hooks, dropping
 * handlers assigned earlier.
 */
#include "src/interaction/ScrollManager.h"

#include "engine/core/Find.h"
#include "src/interaction/GhostItem.h"

namespace JRB::ActionLib {

void ScrollManager::onCreate() {
    canvas = engine::findObjectOfType<engine::Canvas>();
    GhostItem::OnPointerUpAfterDrag = [](GhostItem*) {};
    GhostItem::OnItemDragging = [](GhostItem*) {};
}

}  // namespace JRB::ActionLib
