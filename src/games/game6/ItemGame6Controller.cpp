#include "src/games/game6/ItemGame6Controller.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game6 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void ItemGame6Controller::onCreate() {
    TakeCanvasGroup();
    _canvas = findObjectOfType<engine::Canvas>();
}

void ItemGame6Controller::onLateUpdate() {
    if (!_followItem || _correctItem) return;
    if (_jumpingHome) {
        // The jump aims at where the slot was when it began; the strip has moved on since, and the
        // item follows it, so it lands on the slot's current place.
        transform().setPosition(transform().position() + (_followItem->transform().position() - _jumpSlotStart));
        return;
    }
    // After the strips moved this frame, so the item never lags its slot.
    if (_isDrag || _afterDrag) return;
    transform().setPosition(_followItem->transform().position());
}

void ItemGame6Controller::onBeginDrag(PointerEventData&) {
    if (_correctItem || _afterDrag) return;  // given, or still jumping back
    _dragging = true;
    AudioManager::Play_SFX_PopUp();
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    _isDrag = _afterDrag = true;
    if (_scroll) _scroll->StopAutoMove();
    if (_itemDrag) {
        gameObject()->setParent(_itemDrag.get(), true);
        gameObject()->setAsLastSibling();
    }
}

void ItemGame6Controller::onDrag(PointerEventData& data) {
    if (!_dragging || _correctItem) return;
    dd::MoveByPointerDelta(gameObject(), data.delta, _canvas.get());
    if (_scroll) _scroll->StopAutoMove();
}

void ItemGame6Controller::onEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    if (!_correctItem) {
        AudioManager::Play_SFX_Wrong();
        if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
        Vec3 slot = _followItem ? _followItem->transform().position() : transform().position();
        _jumpSlotStart = slot;
        _jumpingHome = true;
        Ref<ItemGame6Controller> self = this;
        own(tw::jumpTo(&transform(), slot, 1, 1, 0.5f))->onComplete([self] {
            if (!self) return;
            self->_jumpingHome = false;
            self->_isDrag = self->_afterDrag = false;
            if (self->_followItem) self->gameObject()->setParent(self->_followItem.get(), true);
        });
    }
    if (_scroll) _scroll->PlayAutoMove();
}

}  // namespace Game::Scripts::Gameplay::Game6
