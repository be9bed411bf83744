/*
 * Moves scene objects between a waiting list and a handed-out list so that copies of the template
 * are used again. GetObjInPool takes from the front of the waiting list, copying the template when
 * it is empty, and RemoveObj puts an object back at its end. Both lists hold refs that can become
 * null, so entries are pruned or checked before use.
 */
#include "src/toolkit/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace JRB::Common {

ObjectPool::ObjectPool(engine::TemplateRef t, engine::GameObject* spawner)
    : templ(std::move(t)), spawnerTrans(spawner) {}

void ObjectPool::prune(std::vector<engine::Ref<engine::GameObject>>& list) {
    // An object whose destruction is only requested still has a live ref, so it is tested for
    // separately.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r || r->destroyRequested(); });
}

engine::GameObject* ObjectPool::InitantiateObj() {
    engine::GameObject* copy = templ.valid() ? templ.instantiate(spawnerTrans.get()) : nullptr;
    if (!copy) {
        engine::Log::error("ObjectPool: cannot copy template '" + templ.name + "'");
        return nullptr;
    }
    listAvailable.emplace_back(copy);
    return copy;
}

engine::GameObject* ObjectPool::GetObjInPool() {
    prune(listAvailable);
    // A successful InitantiateObj has appended its copy, so front() below has an element.
    if (listAvailable.empty() && !InitantiateObj()) return nullptr;
    engine::GameObject* obj = listAvailable.front().get();
    listAvailable.erase(listAvailable.begin());
    listCurrent.emplace_back(obj);
    return obj;
}

void ObjectPool::RemoveObj(engine::GameObject* obj) {
    if (!obj) return;
    auto it = std::find_if(listCurrent.begin(), listCurrent.end(),
                           [obj](const engine::Ref<engine::GameObject>& r) { return r.get() == obj; });
    // Ignoring objects that are not handed out keeps a second return from listing one twice.
    if (it == listCurrent.end()) return;
    listCurrent.erase(it);
    listAvailable.emplace_back(obj);
    if (auto* spawner = spawnerTrans.get()) obj->setParent(spawner, true);
    if (OnObjRemoved) OnObjRemoved(obj);
}

void ObjectPool::RemoveAllCurrentObj() {
    prune(listCurrent);
    // The front is read afresh each round because OnObjRemoved may itself change the list.
    while (!listCurrent.empty()) {
        engine::GameObject* first = listCurrent.front().get();
        if (!first) {
            listCurrent.erase(listCurrent.begin());
            continue;
        }
        RemoveObj(first);
    }
}

void ObjectPool::DestroyListAvailable() {
    for (auto& r : listAvailable)
        if (auto* g = r.get()) engine::GameObject::destroy(g);
    listAvailable.clear();
}

std::vector<engine::GameObject*> ObjectPool::ListCurrent() {
    prune(listCurrent);
    std::vector<engine::GameObject*> out;
    for (auto& r : listCurrent) out.push_back(r.get());
    return out;
}

std::vector<engine::GameObject*> ObjectPool::ListAvailable() {
    prune(listAvailable);
    std::vector<engine::GameObject*> out;
    for (auto& r : listAvailable) out.push_back(r.get());
    return out;
}

}  // namespace JRB::Common
