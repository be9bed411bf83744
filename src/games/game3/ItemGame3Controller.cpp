#include "src/games/game3/ItemGame3Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/games/common/DragDrop.h"

namespace Game::Scripts::Gameplay::Game3 {

using namespace engine;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void ItemGame3Controller::onCreate() { TakeCanvasGroup(); }

void ItemGame3Controller::onBeginDrag(PointerEventData&) {
    if (_correctItem) return;
    _dragging = true;
    // A toy grabbed while it pops up or hops home would be pulled two ways: the finger wins, and
    // the toy shows at full size.
    if (tw::isTweening(&transform())) {
        tw::kill(&transform());
        transform().setLocalScale(Vec3::one());
    }
    dd::BeginDrag(gameObject(), _canvasGroup.get());
}

void ItemGame3Controller::onDrag(PointerEventData& data) {
    if (!_dragging || _correctItem) return;
    dd::FollowPointer(transform(), data.position);
}

void ItemGame3Controller::onEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    dd::EndDrag();
    if (_correctItem) return;
    dd::SendHome(gameObject(), _canvasGroup.get(), _defaultPos.get(), 0.3f);
}

}  // namespace Game::Scripts::Gameplay::Game3
