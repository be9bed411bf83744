/*
 * Runs a button's endless scale pulse while it is enabled.
 */
#include "src/frame/flow/BtnPlay.h"

#include "engine/tween/Tweens.h"

namespace Game::Scripts::UI {

using namespace engine;

void BtnPlay::onEnable() {
    Transform* t = &transform();
    auto seq = sequence();
    seq->append(tween::scaleTo(t, 0.8f, 0.75f));
    // Created only once 0.8 is reached, so the yoyo swings from there; -1 loops until killed.
    seq->appendCallback([this, t] { tween::scaleTo(t, _maxScale, _time)->setLoops(-1, tween::LoopType::Yoyo); });
}

void BtnPlay::onDisable() { tween::kill(&transform()); }

}  // namespace Game::Scripts::UI
