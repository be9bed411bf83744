#pragma once
// Sample: slides the pointer from pos[0] to pos[1] over and over; a click on the button stops it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace JRB::Tutorial {

class Demo3 : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::GameObject>> pos;
    void onStart() override;
};

}  // namespace JRB::Tutorial
