/*
 * Carries a waiting friend under the pointer and takes it home when no bus accepted it. A drag
 * starts only while the bus stands, no other friend is held and this one is not yet placed;
 * _dragging remembers that acceptance for the later events. The manager's shared drag flag is
 * raised here and lowered after the hop home or, for a friend that boarded, when the next bus
 * opens its door.
 */
#include "src/games/game2/CharacterGame2Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/games/common/DragDrop.h"
#include "src/games/game2/Game2Manager.h"

namespace Game::Scripts::Gameplay::Game2 {

using namespace engine;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void CharacterGame2Controller::onCreate() { TakeCanvasGroup(); }

void CharacterGame2Controller::onEnable() {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
}

void CharacterGame2Controller::onBeginDrag(PointerEventData&) {
    Game2Manager* gm = Game2Manager::Instance();
    if (!gm || !gm->BusStop() || gm->IsDrag() || _correctItem) return;
    gm->SetIsDrag(true);
    _dragging = true;
    dd::BeginDrag(gameObject(), _canvasGroup.get());
    if (GameObject* p = gameObject()->parent())
        if (GameObject* pp = p->parent()) pp->setAsLastSibling();
}

void CharacterGame2Controller::onDrag(PointerEventData& data) {
    Game2Manager* gm = Game2Manager::Instance();
    // Only the drag that was accepted moves its character (a second finger's is ignored).
    if (!_dragging || !gm || !gm->BusStop() || _correctItem) return;
    dd::FollowPointer(transform(), data.position);
}

void CharacterGame2Controller::onEndDrag(PointerEventData&) {
    if (!_dragging) return;  // the begin was refused: this drag never owned the game's drag flag
    _dragging = false;
    dd::EndDrag();
    Game2Manager* gm = Game2Manager::Instance();
    // A boarded friend returns here with the drag flag still raised, so nobody else can be picked
    // up before the bus departs.
    if (!gm || !gm->BusStop() || _correctItem) return;
    Ref<Game2Manager> m = gm;
    dd::SendHome(gameObject(), _canvasGroup.get(), _defaultPos.get(), 0.15f, [m] {
        if (m) m->SetIsDrag(false);
    });
}

}  // namespace Game::Scripts::Gameplay::Game2
