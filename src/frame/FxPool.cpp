/*
 * Moves effects between a waiting list and an active list. SpawnObj takes the longest-waiting live
 * effect or copies the template, and the release methods deactivate effects and queue them for
 * reuse.
 */
#include "src/frame/FxPool.h"

#include "engine/core/Log.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;

namespace {
// Dead entries and entries being destroyed leave the list here.
template <class T>
T* takeFirstLive(std::vector<Ref<T>>& list) {
    // Each entry is erased before it is tested, so the loop ends even when all are dead, and the
    // effect returned is already off the list: the caller must file it again.
    while (!list.empty()) {
        T* t = list.front().get();
        list.erase(list.begin());
        if (t && !t->destroyRequested() && !t->gameObject()->destroyRequested()) return t;
    }
    return nullptr;
}
}  // namespace

FX::ParticleFX* FxPool::SpawnObj(Vec3 position, GameObject* parent) {
    FX::ParticleFX* fx = takeFirstLive(_inActiveObj);
    if (fx) {
        GameObject* g = fx->gameObject();
        g->setParent(parent, true);
        // The effect is placed before it is activated, so code run on enabling already finds it at
        // the new position.
        g->transform().setPosition(position);
        g->setActive(true);
    } else {
        GameObject* g = _obj.valid() ? _obj.instantiate(parent) : nullptr;
        if (!g) {
            Log::error("FxPool: effect template '" + _obj.name + "' gave no object");
            return nullptr;
        }
        fx = g->getComponent<FX::ParticleFX>();
        if (!fx) {
            Log::error("FxPool: effect template '" + _obj.name + "' has no ParticleFX");
            GameObject::destroy(g);
            return nullptr;
        }
        g->transform().setPosition(position);
    }
    _activeObj.push_back(fx);
    return fx;
}

void FxPool::ReleaseObj(FX::ParticleFX* obj) {
    if (!obj) return;
    // Only an effect found in the active list is queued, so releasing the same one twice cannot
    // put it in the waiting list twice.
    for (auto it = _activeObj.begin(); it != _activeObj.end(); ++it)
        if (it->rawPointer() == obj && it->get()) {
            _activeObj.erase(it);
            obj->gameObject()->setActive(false);
            _inActiveObj.push_back(obj);
            return;
        }
}

void FxPool::ReleaseAll() {
    while (FX::ParticleFX* fx = takeFirstLive(_activeObj)) {
        fx->gameObject()->setActive(false);
        _inActiveObj.push_back(fx);
    }
}

void FxPool::Clear() {
    _activeObj.clear();
    _inActiveObj.clear();
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
