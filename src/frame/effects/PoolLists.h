#pragma once
// The two lists every effect pool keeps and what it does with them: hand-out takes the oldest
// waiting entry, release moves an entry back, release-all empties the handed-out list. An entry
// whose object was destroyed (with the parent it was last given) is skipped and dropped, never
// handed out again. Pools add how a new object is copied when none waits.
#include <vector>

#include "engine/core/GameObject.h"

namespace Game::Scripts::Manager::GAMEPLAY {

template <class T>
class PoolLists {
public:
    std::vector<engine::Ref<T>> _activeObj;    // handed out, in hand-out order
    std::vector<engine::Ref<T>> _inActiveObj;  // released, in release order

    // Objects the pool did not hand out (or already took back) are ignored.
    void ReleaseObj(T* obj) {
        if (!obj) return;
        for (auto it = _activeObj.begin(); it != _activeObj.end(); ++it)
            if (it->rawPointer() == obj && it->get()) {
                _activeObj.erase(it);
                obj->gameObject()->setActive(false);
                _inActiveObj.push_back(obj);
                return;
            }
    }

    void ReleaseAll() {
        while (T* t = takeFirstLive(_activeObj)) {
            t->gameObject()->setActive(false);
            _inActiveObj.push_back(t);
        }
    }

protected:
    // The oldest live waiting entry, moved under parent (keeping its world placement), placed at
    // position and activated; null when none waits.
    T* reuse(engine::Vec3 position, engine::GameObject* parent) {
        T* t = takeFirstLive(_inActiveObj);
        if (!t) return nullptr;
        engine::GameObject* g = t->gameObject();
        g->setParent(parent, true);
        g->transform().setPosition(position);
        g->setActive(true);
        return t;
    }

    T* handOut(T* t) {
        _activeObj.push_back(t);
        return t;
    }

    void forgetAll() {
        _activeObj.clear();
        _inActiveObj.clear();
    }

private:
    static T* takeFirstLive(std::vector<engine::Ref<T>>& list) {
        while (!list.empty()) {
            T* t = list.front().get();
            list.erase(list.begin());
            if (t && !t->destroyRequested() && !t->gameObject()->destroyRequested()) return t;
        }
        return nullptr;
    }
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
