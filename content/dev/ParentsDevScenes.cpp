// Dev scenes that open the grown-ups' screens straight away, for screenshots and a quick look
// (`zubby --scene ParentsPanel`, `--scene ParentsSends`): the menu's picture behind them.
#include "content/kit/Kit.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/parents/ParentsPanel.h"

namespace {

using namespace engine;
using Game::Scripts::Parents::ParentsPanel;

void backdrop() {
    content::kit::camera();
    content::kit::fullScreenImage(content::kit::canvas(), "Home1", "art/ui/home1.svg");
}

void registerParentsDev(Runtime& rt) {
    rt.scenes().registerScene("ParentsPanel", [](Scene&) {
        backdrop();
        ParentsPanel::Open();
    });
    rt.scenes().registerScene("ParentsSends", [](Scene&) {
        backdrop();
        if (ParentsPanel* p = ParentsPanel::Open()) p->OpenSends();
    });
}

}  // namespace

ENGINE_REGISTER(registerParentsDev);
