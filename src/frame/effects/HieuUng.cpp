/*
 * Starts three shake tweens on one transform, so position, rotation and scale tremble together for
 * the same duration. A null item is ignored.
 */
#include "src/frame/effects/HieuUng.h"

#include "engine/tween/Tweens.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::All {

using namespace engine;

void HieuUng::ShakeItem(GameObject* item, bool isLoop, const ShakeLook& look) {
    if (!item) return;
    Transform* t = &item->transform();
    constexpr float kRandomness = 90;
    constexpr int kVibrato = 10;
    tween::TweenRef shakes[] = {
        tween::shakePosition(t, look.duration, look.position, kVibrato, kRandomness, false, true),
        tween::shakeRotation(t, look.duration, look.rotation, kVibrato, kRandomness, false, true),
        tween::shakeScale(t, look.duration, look.scale, kVibrato, kRandomness, false, true),
    };
    // Each tween gets its own endless loop; without this they run once, for look.duration seconds.
    if (isLoop)
        for (auto& s : shakes) s->setLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace Game::Scripts::Manager::All
