/*
 * Hands out a waiting bubble when reuse gives one and otherwise copies a template; both paths end
 * in handOut.
 */
#include "src/frame/effects/BongPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;

FX::FxBong* BongPool::SpawnObj(Vec3 position, GameObject* parent) {
    if (FX::FxBong* b = reuse(position, parent)) return handOut(b);
    if (_obj.empty()) {
        Log::error("BongPool: no bubble templates");
        return nullptr;
    }
    // The upper bound is exclusive: three templates draw 0, 1 or 2. An empty list has no valid
    // index, hence the check above.
    const TemplateRef& pick = _obj[Random::range(0, int(_obj.size()))];
    GameObject* g = pick.instantiate(parent);
    FX::FxBong* b = g ? g->getComponent<FX::FxBong>() : nullptr;
    if (!b) {
        Log::error("BongPool: bubble template '" + pick.name + "' gave no FxBong");
        if (g) GameObject::destroy(g);
        return nullptr;
    }
    g->transform().setPosition(position);
    return handOut(b);
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
