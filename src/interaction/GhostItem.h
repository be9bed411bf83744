#pragma once
// The plain slot of Game6's strips: it carries an item and may be pulled out. The two hooks are
// for a game that wants to hear about pulled-out slots; ScrollManager sets them to do nothing.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/interaction/ScrollItemBase.h"

namespace JRB::ActionLib {

class GhostItem : public ScrollItemBase {
public:
    using Hook = std::function<void(GhostItem*)>;
    static Hook OnPointerUpAfterDrag;
    static Hook OnItemDragging;

    engine::Ref<engine::Image> image;
    GhostItem() { canBePulledOut = true; }
};

}  // namespace JRB::ActionLib
