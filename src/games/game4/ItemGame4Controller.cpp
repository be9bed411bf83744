/*
 * Lets a finger drag an item and sends it home when the drag ends without _correctItem set.
 * _dragging ties the three handlers together: a drag refused at its start is ignored until the
 * next one begins.
 */
#include "src/games/game4/ItemGame4Controller.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game4 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace dd = Game::Scripts::Common::DragDrop;

void ItemGame4Controller::onCreate() {
    TakeCanvasGroup();
    _canvas = findObjectOfType<engine::Canvas>();
}

void ItemGame4Controller::onBeginDrag(PointerEventData&) {
    if (_correctItem) return;
    _dragging = true;
    tween::kill(&transform());  // a jump home still under way
    dd::BeginDrag(gameObject(), _canvasGroup.get());
}

void ItemGame4Controller::onDrag(PointerEventData& data) {
    if (!_dragging || _correctItem) return;
    dd::MoveByPointerDelta(gameObject(), data.delta, _canvas.get());
}

void ItemGame4Controller::onEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    dd::EndDrag();
    // The shared drag state is closed above even for an accepted item; only then does this skip
    // the wrong sound and the trip home, which would pull the item away again.
    if (_correctItem) return;
    AudioManager::Play_SFX_Wrong();
    dd::SendHome(gameObject(), _canvasGroup.get(), _defaultPos.get(), 1.0f);
}

}  // namespace Game::Scripts::Gameplay::Game4
