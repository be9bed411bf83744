/*
 * Recycles bubbles between an active and an idle list, so a new one is instantiated just when no
 * usable idle one is left. The lists do not keep bubbles alive: one may be destroyed elsewhere, so
 * each method checks an entry before reusing it.
 */
#include "src/frame/BongPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;

FX::FxBong* BongPool::SpawnObj(Vec3 position, GameObject* parent) {
    FX::FxBong* b = nullptr;
    // Takes idle bubbles from the front and drops dead ones on the way: if the first of three was
    // destroyed, the second is used and the third stays.
    while (!b && !_inActiveObj.empty()) {
        FX::FxBong* t = _inActiveObj.front().get();
        _inActiveObj.erase(_inActiveObj.begin());
        if (t && !t->destroyRequested() && !t->gameObject()->destroyRequested()) b = t;
    }
    if (b) {
        GameObject* g = b->gameObject();
        g->setParent(parent, true);
        g->transform().setPosition(position);
        g->setActive(true);
    } else {
        if (_obj.empty()) {
            Log::error("BongPool: no bubble templates");
            return nullptr;
        }
        const TemplateRef& pick = _obj[Random::range(0, int(_obj.size()))];
        GameObject* g = pick.instantiate(parent);
        b = g ? g->getComponent<FX::FxBong>() : nullptr;
        if (!b) {
            Log::error("BongPool: bubble template '" + pick.name + "' gave no FxBong");
            // Otherwise the useless copy would stay under the parent, tracked by neither list.
            if (g) GameObject::destroy(g);
            return nullptr;
        }
        g->transform().setPosition(position);
    }
    _activeObj.push_back(b);
    return b;
}

void BongPool::ReleaseObj(FX::FxBong* obj) {
    if (!obj) return;
    for (auto it = _activeObj.begin(); it != _activeObj.end(); ++it)
        if (it->rawPointer() == obj && it->get()) {
            _activeObj.erase(it);
            obj->gameObject()->setActive(false);
            _inActiveObj.push_back(obj);
            return;
        }
}

void BongPool::ReleaseAll() {
    while (!_activeObj.empty()) {
        FX::FxBong* b = _activeObj.front().get();
        // Removed before deactivation, so the list shrinks on every pass, dead entries included.
        _activeObj.erase(_activeObj.begin());
        if (!b || b->destroyRequested()) continue;
        b->gameObject()->setActive(false);
        _inActiveObj.push_back(b);
    }
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
