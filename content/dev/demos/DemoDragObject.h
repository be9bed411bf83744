#pragma once
// Sample: makes two authored objects draggable when it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/interaction/DragObject.h"

namespace JRB::ActionLib {

class DemoDragObject : public engine::Component {
public:
    engine::Ref<DragObject> dragObject1, dragObject2;
    void onStart() override;
};

}  // namespace JRB::ActionLib
