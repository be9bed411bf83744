/*
 * Walks the loaded scenes' objects depth first and returns the first match, or null. Tag and plain
 * name searches share searchAll, while a slash path picks a root by name and lets it resolve the
 * rest.
 */
#include "engine/core/Find.h"

namespace engine {

namespace {
template <class Pred>
GameObject* search(GameObject* g, bool includeInactive, Pred& pred) {
    // An inactive object hides its whole subtree, so the search doesn't descend into it.
    if (!includeInactive && !g->activeInHierarchy()) return nullptr;
    if (g->destroyRequested()) return nullptr;
    // Tested before the children, so a parent wins over a matching descendant.
    if (pred(g)) return g;
    for (int i = 0; i < g->childCount(); ++i)
        if (GameObject* f = search(g->child(i), includeInactive, pred)) return f;
    return nullptr;
}

template <class Pred>
GameObject* searchAll(bool includeInactive, Pred pred) {
    GameObject* found = nullptr;
    Runtime::current().scenes().forEachRoot([&](GameObject* root) {
        // The visitor can't stop the walk, so the remaining roots are skipped once something is
        // found.
        if (!found) found = search(root, includeInactive, pred);
    });
    return found;
}
}  // namespace

GameObject* findWithTag(std::string_view tag, bool includeInactive) {
    return searchAll(includeInactive, [&](GameObject* g) { return g->compareTag(tag); });
}

GameObject* findObject(std::string_view nameOrPath, bool includeInactive) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return searchAll(includeInactive, [&](GameObject* g) { return g->name() == nameOrPath; });
    size_t slash = nameOrPath.find('/');
    // "Canvas/Panel/Play" splits into "Canvas" and "Panel/Play".
    std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    Runtime::current().scenes().forEachRoot([&](GameObject* root) {
        // Roots may share a name: if one lacks the path, or its match is inactive and not wanted,
        // the next is tried.
        if (found || root->name() != first) return;
        GameObject* g = root->findPath(rest);
        if (g && (includeInactive || g->activeInHierarchy())) found = g;
    });
    return found;
}

}  // namespace engine
