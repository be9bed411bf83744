#pragma once
// Sets GhostItem's hooks to handlers that do nothing, so a slot never calls an empty hook.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace JRB::ActionLib {

class ScrollManager : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;  // the first canvas of the scene
    void onCreate() override;
};

}  // namespace JRB::ActionLib
