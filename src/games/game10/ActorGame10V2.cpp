#include "src/games/game10/ActorGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void ActorGame10V2::onCreate() { TakeCanvasGroup(); }

void ActorGame10V2::SetRaycast(bool status) {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = status;
}

void ActorGame10V2::ToTheBack() {
    gameObject()->setAsFirstSibling();
    if (GameObject* p = gameObject()->parent())
        if (GameObject* wall = p->findChild("PhiaSau")) wall->setAsFirstSibling();
}

void ActorGame10V2::onBeginDrag(PointerEventData&) {
    if (!Raycast()) return;
    _dragging = true;
    dd::BeginDrag(gameObject(), _canvasGroup.get());
}

void ActorGame10V2::onDrag(PointerEventData& data) {
    if (_dragging) dd::FollowPointer(transform(), data.position);
}

void ActorGame10V2::onEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    dd::EndDrag();
    // In a sequence made after the drop target's own: its first steps run first, so a target that
    // sets the accepted flag inside its sequence is seen here.
    auto seq = sequence();
    seq->appendCallback([this] {
        if (!_correctItem) Refuse();
    });
    seq->appendInterval(1);
}

}  // namespace Game::Scripts::Gameplay::Game10V2
