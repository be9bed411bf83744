/*
 * Supplies effects by reuse first and by copying the template second, passing either through
 * handOut. A copy that fails is not handed out.
 */
#include "src/frame/effects/FxPool.h"

#include "engine/core/Log.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;

FX::ParticleFX* FxPool::SpawnObj(Vec3 position, GameObject* parent) {
    if (FX::ParticleFX* fx = reuse(position, parent)) return handOut(fx);
    GameObject* g = _obj.valid() ? _obj.instantiate(parent) : nullptr;
    if (!g) {
        Log::error("FxPool: effect template '" + _obj.name + "' gave no object");
        return nullptr;
    }
    FX::ParticleFX* fx = g->getComponent<FX::ParticleFX>();
    if (!fx) {
        Log::error("FxPool: effect template '" + _obj.name + "' has no ParticleFX");
        // The copy already exists under the parent, so it is destroyed rather than left there
        // unused.
        GameObject::destroy(g);
        return nullptr;
    }
    g->transform().setPosition(position);
    return handOut(fx);
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
