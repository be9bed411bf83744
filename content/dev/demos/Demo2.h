#pragma once
// Sample: follows its button, which moves back and forth between pos[0] and pos[1] (2 s each way);
// a click on the button stops the pointer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace JRB::Tutorial {

class Demo2 : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::GameObject>> pos;
    void onStart() override;
};

}  // namespace JRB::Tutorial
