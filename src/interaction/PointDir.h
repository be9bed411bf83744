#pragma once
// Marks a path anchor with the drag direction allowed from it on (None keeps the previous one).
#include "engine/core/Component.h"

namespace JRB::ActionLib {

class PointDir : public engine::Component {
public:
    enum class DirOption : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    DirOption dir = DirOption::None;
    DirOption Dir() const { return dir; }
};

}  // namespace JRB::ActionLib
