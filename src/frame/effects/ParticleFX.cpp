/*
 * Counts a pooled effect's remaining time down each frame and gives the effect back once none is
 * left, or deactivates it when its pool is gone.
 */
#include "src/frame/effects/ParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/frame/effects/FxPool.h"

namespace Game::Scripts::FX {

Manager::GAMEPLAY::FxPool* ParticleFX::Pool() const { return _pool ? *_pool : nullptr; }

void ParticleFX::SetPool(Manager::GAMEPLAY::FxPool* pool) { _pool = pool ? pool->liveness() : nullptr; }

void ParticleFX::onUpdate() {
    if (_currentLifeTime <= 0) {
        if (auto* pool = Pool())
            pool->ReleaseObj(this);
        else
            gameObject()->setActive(false);  // no pool to return to: at least stop showing
        // Still active means nobody took it back: the count runs on below zero and the next frame
        // tries again.
        if (!gameObject()->activeInHierarchy()) return;
    }
    _currentLifeTime -= engine::Time::deltaTime();
}

}  // namespace Game::Scripts::FX
