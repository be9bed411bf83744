#pragma once
// A pooled effect that returns itself: each activation gives it _lifeTime seconds (scaled time);
// the first frame that begins with none left releases it to the pool that handed it out.
#include <memory>

#include "engine/core/Component.h"

namespace Game::Scripts::Manager::GAMEPLAY {
class FxPool;
}

namespace Game::Scripts::FX {

class ParticleFX : public engine::Component {
public:
    float _lifeTime = 1;
    float _currentLifeTime = 0;

    Manager::GAMEPLAY::FxPool* Pool() const;
    void SetPool(Manager::GAMEPLAY::FxPool* pool);

    void onEnable() override { _currentLifeTime = _lifeTime; }
    void onUpdate() override;

private:
    // The pool's own liveness cell: reads null once the pool is gone.
    std::shared_ptr<Manager::GAMEPLAY::FxPool*> _pool;
};

}  // namespace Game::Scripts::FX
