#pragma once
// Object templates: a named builder that makes a fresh tree. Each template also has a prototype,
// built once and never activated (its components are never created), for reading the
// template's own values.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Templates {
public:
    // The builder makes the template's root under `stagingParent` and returns it.
    using Builder = std::function<GameObject*(GameObject* stagingParent)>;

    Templates();
    ~Templates();

    void define(const std::string& name, Builder builder);
    bool has(const std::string& name) const;
    // Drops a definition, so has() is false again (a prototype already built stays with the
    // runtime): for a test's runtime without one piece of content.
    void forget(const std::string& name);
    // Builds a copy under parent (nullptr: a root of the active scene), keeping the template's
    // local placement. Components are created during this call when the copy is active.
    // Unknown names log an error and give nullptr.
    GameObject* instantiate(const std::string& name, GameObject* parent = nullptr);
    // Same, then moves the copy to a world position.
    GameObject* instantiateAt(const std::string& name, Vec3 worldPosition, GameObject* parent = nullptr);
    const GameObject* prototype(const std::string& name);

    // Builder-time helper: build anything under an inactive holder and get it back for placement.
    GameObject* staging() { return staging_.get(); }

private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, GameObject*> prototypes_;
    std::unique_ptr<GameObject> staging_;  // inactive holder for copies under construction
    std::unique_ptr<GameObject> prototypes_root_;
};

// A template named in authored data; resolves through the runtime's registry.
struct TemplateRef {
    std::string name;
    bool valid() const { return !name.empty(); }
    GameObject* instantiate(GameObject* parent = nullptr) const;
    const GameObject* prototype() const;
};

}  // namespace engine
