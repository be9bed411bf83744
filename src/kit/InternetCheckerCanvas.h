#pragma once
// A persistent full-screen overlay that blocks the app with a dialog while the device reports no
// network, re-checking every 2 s of game time or at once on the retry button. No authored scene
// includes it (the game must stay playable offline); it is here for scenes that want it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace JRB::Common {

class InternetCheckerCanvas : public engine::Component {
public:
    static constexpr double kCheckInterval = 2.0;

    engine::Ref<engine::Image> blockImage;
    engine::Ref<engine::GameObject> dialogTrans;  // the dialog's node
    engine::Ref<engine::Button> tryAgainButton;
    engine::RoutineHandle checkInternetCorou;

    void Start_CheckConnection();

    void onCreate() override;
    void onStart() override;

private:
    engine::Routine CheckConnection();
    void show(bool offline);
};

}  // namespace JRB::Common
