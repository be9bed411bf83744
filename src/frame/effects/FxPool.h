#pragma once
// A small pool of one effect template: the template is copied only when no effect waits.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "src/frame/effects/ParticleFX.h"
#include "src/frame/effects/PoolLists.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class FxPool : public PoolLists<FX::ParticleFX> {
public:
    engine::TemplateRef _obj;

    FxPool() = default;
    explicit FxPool(engine::TemplateRef obj) : _obj(std::move(obj)) {}
    FxPool(const FxPool& o) : PoolLists(), _obj(o._obj) {}  // a copy is a fresh, empty pool of the same template
    FxPool& operator=(const FxPool& o) {
        _obj = o._obj;
        return *this;
    }
    ~FxPool() { *_self = nullptr; }

    // Null when the template cannot be copied or has no ParticleFX (logged).
    FX::ParticleFX* SpawnObj(engine::Vec3 position, engine::GameObject* parent);
    // Forgets every entry; the objects are neither deactivated nor destroyed.
    void Clear() { forgetAll(); }

    const std::shared_ptr<FxPool*>& liveness() const { return _self; }

private:
    std::shared_ptr<FxPool*> _self = std::make_shared<FxPool*>(this);
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
