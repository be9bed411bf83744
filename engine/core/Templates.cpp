/*
 * Builds object trees from named builders under two inactive holder objects, so component hooks
 * wait while fields are wired. instantiate makes a fresh tree under staging_ and moves it to a
 * parent or the active scene, while prototype builds one tree per name and keeps it under
 * prototypes_root_ for reading.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Templates::Templates()
    : staging_(GameObject::make("(staging)", GameObject::Kind::Plain)),
      prototypes_root_(GameObject::make("(prototypes)", GameObject::Kind::Plain)) {
    staging_->activeSelf_ = false;
    prototypes_root_->activeSelf_ = false;
}

Templates::~Templates() = default;

// Redefining a name affects later copies; a prototype already built stays as it was.
void Templates::define(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool Templates::has(const std::string& name) const { return builders_.count(name) > 0; }

void Templates::forget(const std::string& name) { builders_.erase(name); }

GameObject* Templates::instantiate(const std::string& name, GameObject* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::error("Template '" + name + "' is not defined");
        return nullptr;
    }
    GameObject* root = it->second(staging_.get());
    if (!root) {
        Log::error("Template '" + name + "' built nothing");
        return nullptr;
    }
    // Placing the finished copy runs its hooks, in tree order, with every field already wired.
    if (parent) {
        root->setParent(parent, false);
    } else {
        auto owned = root->detach();
        Scene& s = Runtime::current().scenes().activeScene();
        root->scene_ = &s;
        s.roots_.push_back(std::move(owned));
        root->transform().invalidate();
        // In a scene still being built live_ is false, so hooks wait until loadSceneNow refreshes
        // its roots.
        root->refreshActive(s.live_);
    }
    return root;
}

GameObject* Templates::instantiateAt(const std::string& name, Vec3 worldPosition, GameObject* parent) {
    GameObject* g = instantiate(name, parent);
    // Placement came first, so hooks it ran saw the builder's position, not this one.
    if (g) g->transform().setPosition(worldPosition);
    return g;
}

const GameObject* Templates::prototype(const std::string& name) {
    auto found = prototypes_.find(name);
    if (found != prototypes_.end()) return found->second;
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::error("Template '" + name + "' is not defined");
        return nullptr;
    }
    GameObject* root = it->second(prototypes_root_.get());
    // A null result is cached too, so a builder that made nothing is not run again for this name.
    prototypes_[name] = root;
    return root;
}

GameObject* TemplateRef::instantiate(GameObject* parent) const {
    return Runtime::current().templates().instantiate(name, parent);
}

const GameObject* TemplateRef::prototype() const { return Runtime::current().templates().prototype(name); }

}  // namespace engine
