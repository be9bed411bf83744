/*
 * Accepts a dropped item when it is the one Game6Manager has chosen and passes it to RemoveItem,
 * whose walk-off later switches the character off, so onDisable and onEnable make it ready for
 * another visit.
 */
#include "src/games/game6/CharacterGame6Controller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game6/Game6Manager.h"
#include "src/games/game6/ItemGame6Controller.h"

namespace Game::Scripts::Gameplay::Game6 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;

void CharacterGame6Controller::onCreate() {
    _character = gameObject()->childCount() > 0 ? gameObject()->child(0) : nullptr;
    if (_character) _animControl = _character->getComponent<Game::Scripts::Anim::AnimControl>();
}

void CharacterGame6Controller::onEnable() {
    // RemoveItem switches off every child at the walk-off; only the figure is switched on again
    // here, so items given on an earlier visit stay hidden.
    if (_animControl) _animControl->gameObject()->setActive(true);
}

void CharacterGame6Controller::onDisable() {
    transform().setLocalScale({1, 1, 1});
    if (_animControl) _animControl->SetAnimationState(StateAnim::RUN);
}

void CharacterGame6Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* item = dragged ? dragged->getComponent<ItemGame6Controller>() : nullptr;
    Game6Manager* gm = Game6Manager::Instance();
    if (!item || !gm || item != gm->CorrectItem() || item->CorrectItem()) return;
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    // Marked before the hand-over: a marked item no longer follows its slot, and its onEndDrag
    // does not send it home.
    item->SetCorrectItem(true);
    gm->RemoveItem(item, gameObject());
}

}  // namespace Game::Scripts::Gameplay::Game6
