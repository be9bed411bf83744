/*
 * Both hooks are static and start empty; calling an empty std::function throws.
 */
#include "src/interaction/GhostItem.h"

namespace JRB::ActionLib {

GhostItem::Hook GhostItem::OnPointerUpAfterDrag;
GhostItem::Hook GhostItem::OnItemDragging;

}  // namespace JRB::ActionLib
