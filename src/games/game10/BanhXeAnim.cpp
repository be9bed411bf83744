/*
 * Switches a wheel between rest and an endless squash; both methods first kill the tweens on its
 * transform, so they may be called in any order and repeatedly.
 */
#include "src/games/game10/BanhXeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
namespace tw = engine::tween;

void BanhXeAnim::BanhXeIdle() {
    tw::kill(&transform());
    transform().setLocalScale(Vec3::one());
}

void BanhXeAnim::BanhXeMove() {
    tw::kill(&transform());
    auto seq = sequence();
    // With the transform as target, a later kill on it ends this loop.
    seq->setTarget(&transform());
    seq->append(tw::scaleTo(&transform(), Vec3{1.05f, 0.95f, 1}, 0.75f));
    seq->append(tw::scaleTo(&transform(), Vec3{0.95f, 1.05f, 1}, 0.75f));
    seq->setLoops(-1, tw::LoopType::Restart);
}

}  // namespace Game::Scripts::Gameplay::Game10V2
