/*
 * Plays one named animation, without looping, on track 0 of a skeletal player when StartAnim is
 * called.
 */
#include "src/games/game7/ItemAnim/ItemAnimation.h"

#include "engine/core/GameObject.h"
#include "src/games/game7/ItemGame7Controller.h"

namespace Game::Scripts::Gameplay::Game7::ItemAnim {

void ItemAnimation::onStart() {
    if (engine::GameObject* p = gameObject()->parent()) _itemGame7Controller = p->getComponent<ItemGame7Controller>();
}

void ItemAnimation::StartAnim() {
    engine::SkeletonPlayer* player = _animation.get();
    // A missing or invalid player, or an empty name, turns the call into a no-op.
    if (!player || !player->valid() || _animationName.empty()) return;
    player->animationState().setAnimation(0, _animationName, false);
}

}  // namespace Game::Scripts::Gameplay::Game7::ItemAnim
