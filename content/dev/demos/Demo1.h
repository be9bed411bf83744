#pragma once
// Sample: points at its button when it starts; a click on the button stops the pointer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace JRB::Tutorial {

class Demo1 : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    void onStart() override;
};

}  // namespace JRB::Tutorial
