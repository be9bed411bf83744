#pragma once
// The column: slots top to bottom, moving up by itself. Its wrap bound is above the mask.
#include "src/interaction/ScrollInfinityBase.h"

namespace JRB::ActionLib {

class VerticalScrollInfinity : public ScrollInfinityBase {
public:
    bool IsVertical() const override { return true; }
};

}  // namespace JRB::ActionLib
