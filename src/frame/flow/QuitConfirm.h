#pragma once
// Esc asks before the game quits: a big question over everything ("Leave the game?") with a big
// "keep playing" button and a "leave" button that quits only when held for kHoldSeconds (its ring
// fills). Keys never confirm: Esc opens the question and closes it again, other keys do nothing,
// so a child mashing keys stays in the game. Closing the window still quits at once (the backend
// does that). While the question is up the game is frozen (a time freeze), ended when it closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/flow/HoldButton.h"

namespace Game::Scripts::Manager::All {

class QuitConfirm : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Quit Confirm";
    static constexpr float kHoldSeconds = 2.0f;

    engine::Ref<engine::Button> _btnStay;
    engine::Ref<UI::HoldButton> _btnLeave;

    // Esc: opens the question, or closes it when it is up.
    static void OnEscape();
    static QuitConfirm* Open();
    static QuitConfirm* Current();
    static bool IsOpen() { return Current() != nullptr; }
    void Close();

    void onCreate() override;
    void onDestroy() override;

private:
    void restore();
    bool open_ = false;  // holds a time freeze while true
};

}  // namespace Game::Scripts::Manager::All
