/*
 * Lets a gift follow the pointer through the shared DragDrop helpers until a child accepts it.
 */
#include "src/games/game9/GiftGame9.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game9 {

using namespace engine;
namespace dd = Game::Scripts::Common::DragDrop;

void GiftGame9::onCreate() { TakeCanvasGroup(); }

// Each activation makes the gift undelivered and touchable again.
void GiftGame9::onEnable() {
    _correctItem = false;
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
}

void GiftGame9::onBeginDrag(PointerEventData&) {
    if (_correctItem) return;
    dd::BeginDrag(gameObject(), _canvasGroup.get());
}

void GiftGame9::onDrag(PointerEventData& data) {
    if (_correctItem) return;
    dd::FollowPointer(transform(), data.position);
}

// The drag is closed even for an accepted gift; only the flight home is skipped, as it would fight
// the handover tweens.
void GiftGame9::onEndDrag(PointerEventData&) {
    dd::EndDrag();
    if (_correctItem) return;
    dd::SendHome(gameObject(), _canvasGroup.get(), _defaultPos.get(), 1);
}

}  // namespace Game::Scripts::Gameplay::Game9
