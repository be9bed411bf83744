#include "src/games/game10_first/Game10Actor.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game10 {

using namespace engine;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void Game10Actor::onCreate() {
    _oldParent = gameObject()->parent();
    TakeCanvasGroup();
    _canvas = findObjectOfType<engine::Canvas>();
}

void Game10Actor::onBeginDrag(PointerEventData&) {
    _dragging = true;
    // Taken again from a car: it is judged afresh, and goes back to the car when refused instead of
    // staying wherever the finger let go.
    _correctItem = false;
    tw::kill(&transform());
    SetRaycast(false);
    _afterDrag = true;
    if (_oldParent) gameObject()->setParent(_oldParent.get(), true);
    gameObject()->setAsLastSibling();
}

void Game10Actor::onDrag(PointerEventData& data) {
    if (!_dragging) return;
    dd::MoveByPointerDelta(gameObject(), data.delta, _canvas.get());
}

void Game10Actor::onEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    if (BlockBeforeCheck()) SetRaycast(true);
    if (_correctItem) return;  // a target has taken it over
    SetRaycast(true);
    if (!_defaultPos) {
        _afterDrag = false;
        return;
    }
    Ref<Game10Actor> self = this;
    own(tw::jumpTo(&transform(), _defaultPos->transform().position(), 1, 1, 0.5f))->onComplete([self] {
        if (self) self->_afterDrag = false;
    });
}

}  // namespace Game::Scripts::Gameplay::Game10
