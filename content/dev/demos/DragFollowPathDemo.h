#pragma once
// Sample: shows the path follower's progress in a text ("Progress: 40%") and puts the object back
// at the start when R is pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/interaction/DragFollowPath.h"

namespace JRB::ActionLib {

class DragFollowPathDemo : public engine::Component {
public:
    engine::Ref<DragFollowPath> dragFollowPath;  // authored
    engine::Ref<engine::Text> text;              // authored

    static std::string ProgressText(float progress);
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    int _listener = 0;
};

}  // namespace JRB::ActionLib
