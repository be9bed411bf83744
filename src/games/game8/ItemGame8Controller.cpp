/*
 * Moves a toy with the pointer and brings it back after a wrong drop. A box that accepts the toy
 * sets _correctItem first; from then on the drag handlers return at once and Game8ManagerV2 does
 * the moving.
 */
#include "src/games/game8/ItemGame8Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/common/DragDrop.h"
#include "src/games/game8/Game8ManagerV2.h"

namespace Game::Scripts::Gameplay::Game8 {

using namespace engine;
namespace tw = engine::tween;
namespace dd = Game::Scripts::Common::DragDrop;

void ItemGame8Controller::onCreate() { TakeCanvasGroup(); }

void ItemGame8Controller::onBeginDrag(PointerEventData&) {
    if (_correctItem) return;
    // Otherwise the toy under the pointer would catch the raycast itself and the box beneath would
    // get no drop.
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    if (_itemDrag) gameObject()->setParent(_itemDrag.get(), true);
    gameObject()->setAsLastSibling();
}

void ItemGame8Controller::onDrag(PointerEventData& data) {
    if (_correctItem) return;
    dd::FollowPointer(transform(), data.position);
}

void ItemGame8Controller::onEndDrag(PointerEventData&) {
    if (_correctItem) return;
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    Game::Scripts::Manager::All::AudioManager::Play_SFX_Wrong();
    Ref<GameObject> self = gameObject();
    Ref<GameObject> home = _defaultPos;
    auto seq = sequence();
    seq->appendCallback([self] {
        if (auto* gm = Game8ManagerV2::Instance()) gm->FailItem(self.get());
    });
    seq->appendInterval(0.1f);
    // Starts at 0.1 s, about when FailItem's own sequence turns the picture white again. Without a
    // home the toy flashes and stays where it was dropped.
    if (home) seq->append(tw::jumpTo(&transform(), home->transform().position(), 1, 1, 0.2f));
}

}  // namespace Game::Scripts::Gameplay::Game8
