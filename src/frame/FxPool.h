#pragma once
// A small pool of one effect template. Hand-out takes the oldest waiting effect and copies the
// template only when none waits. An entry whose object was destroyed (with the parent it was
// last given) is skipped and dropped, never handed out again.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "src/frame/ParticleFX.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class FxPool {
public:
    engine::TemplateRef _obj;
    std::vector<engine::Ref<FX::ParticleFX>> _activeObj;    // handed out, in hand-out order
    std::vector<engine::Ref<FX::ParticleFX>> _inActiveObj;  // released, in release order

    FxPool() = default;
    explicit FxPool(engine::TemplateRef obj) : _obj(std::move(obj)) {}
    FxPool(const FxPool& o) : _obj(o._obj) {}  // a copy is a fresh, empty pool of the same template
    FxPool& operator=(const FxPool& o) {
        _obj = o._obj;
        return *this;
    }
    ~FxPool() { *self_ = nullptr; }

    // Null when the template cannot be copied or has no ParticleFX (logged).
    FX::ParticleFX* SpawnObj(engine::Vec3 position, engine::GameObject* parent);
    void ReleaseObj(FX::ParticleFX* obj);
    void ReleaseAll();
    // Forgets every entry; the objects are neither deactivated nor destroyed.
    void Clear();

    const std::shared_ptr<FxPool*>& liveness() const { return self_; }

private:
    std::shared_ptr<FxPool*> self_ = std::make_shared<FxPool*>(this);
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
