#pragma once
// The row: slots left to right, moving left by itself.
#include "src/interaction/ScrollInfinityBase.h"

namespace JRB::ActionLib {

class HorizontalScrollInfinity : public ScrollInfinityBase {
public:
    bool IsVertical() const override { return false; }
};

}  // namespace JRB::ActionLib
