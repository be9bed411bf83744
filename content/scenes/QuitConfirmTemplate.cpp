// The "Quit Confirm" template: a dimmed screen over everything (adverts and the gate included) with
// one question and two answers: a big green "keep playing" and a smaller "leave" that quits only
// after a 2 s hold, its ring filling.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/flow/HoldButton.h"
#include "src/frame/flow/QuitConfirm.h"

namespace {

using namespace engine;
using Game::Scripts::Manager::All::QuitConfirm;
namespace kit = content::kit;
namespace parents = content::parents;

GameObject* buildQuitConfirm(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, QuitConfirm::kTemplateName, 1100);
    auto* quit = root->addComponent<QuitConfirm>();
    // Takes every press that misses the panel, so nothing under the question reacts.
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.72f});
    GameObject* panel = kit::image(root, "Panel", "art/ui/panel_select.svg", {0, 0}, {1300, 800}, true)->gameObject();
    parents::label(panel, "Question", "Leave the game?", {0, 185}, {1100, 130}, 84);

    quit->_btnStay = kit::button(panel, "Stay", "art/ui/btn_play.svg", {-260, -60}, {320, 320});
    parents::label(panel, "StayText", "Keep playing", {-260, -280}, {520, 70}, 48);

    Image* leave = kit::image(panel, "Leave", "art/ui/btn_close.svg", {300, -60}, {220, 220}, true);
    auto* hold = leave->gameObject()->addComponent<Game::Scripts::UI::HoldButton>();
    Image* ring = kit::image(leave->gameObject(), "Ring", "art/parents/hold_ring.svg", {0, 0}, {270, 270});
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->setFillAmount(0);
    hold->_ring = ring;
    quit->_btnLeave = hold;
    parents::label(panel, "LeaveText", "Hold to leave", {300, -280}, {520, 70}, 40);
    return root;
}

void registerQuitConfirm(Runtime& rt) { rt.templates().define(QuitConfirm::kTemplateName, buildQuitConfirm); }

}  // namespace

ENGINE_REGISTER(registerQuitConfirm);
