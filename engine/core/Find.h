#pragma once
// Searches over the loaded scenes (the active one first, then the persistent one), in hierarchy
// order. `includeInactive` decides whether inactive objects are seen; singletons' fallbacks and
// tag searches for objects that are authored inactive need it on.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

template <class T>
T* findObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Runtime::current().scenes().forEachRoot([&](GameObject* root) {
        if (!found && !root->destroyRequested()) found = root->getComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::current().scenes().forEachRoot(
        [&](GameObject* root) { root->getComponentsInChildren(out, includeInactive); });
    return out;
}

GameObject* findWithTag(std::string_view tag, bool includeInactive = false);
// First object with this name, or this slash path from a root ("Canvas/Panel/Play").
GameObject* findObject(std::string_view nameOrPath, bool includeInactive = false);

}  // namespace engine
