#pragma once
// Scene objects: a name, a tag, an active flag, one transform (a RectTransform for UI objects),
// ordered children (sibling order is draw order and hit order) and ordered components.
// Objects are owned by their parent or their scene; other code holds Ref<> handles. Main thread
// only: making, parenting, activating and destroying objects and adding components check it
// (MainThread.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    enum class Kind { Plain, Rect };

    // Creates an object in the active scene (or under parent, keeping local placement zero).
    static GameObject* create(std::string name, GameObject* parent = nullptr, Kind kind = Kind::Plain);
    static GameObject* createUI(std::string name, GameObject* parent = nullptr) {
        return create(std::move(name), parent, Kind::Rect);
    }
    // Deferred to the end of the frame; the object gets no further start or update calls.
    static void destroy(GameObject* obj);
    static void destroy(Component* component);
    // Tears down at once (hooks run now); memory is released at the end of the frame.
    static void destroyImmediate(GameObject* obj);
    // Components attached so far in this process: a search that found nothing stays valid while
    // this is unchanged (a singleton's fallback need not walk the tree again).
    static uint64_t componentsAttached();

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const {
        return transform_->isRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
    }

    GameObject* parent() const { return parent_; }
    GameObject* root();
    Scene* scene() const;
    int childCount() const { return int(children_.size()); }
    GameObject* child(int i) const { return (i >= 0 && i < childCount()) ? children_[i].get() : nullptr; }
    // Moves under newParent (nullptr: a root of the current scene). By default the world placement
    // (position, rotation, scale) is kept.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    bool isChildOf(const GameObject* ancestor) const;

    GameObject* findChild(std::string_view childName) const;  // direct children only
    GameObject* findDeep(std::string_view childName);         // self and descendants, inactive too
    // Slash-separated path of direct children ("Panel/Button").
    GameObject* findPath(std::string_view path);
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_)
                if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents(out);
        for (auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine internals (scene manager, templates).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class SceneManager;
    friend class Scene;
    friend class Runtime;
    friend class Templates;
    friend class Transform;
    GameObject(std::string name, Kind kind);
    static std::unique_ptr<GameObject> make(std::string name, Kind kind);
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);  // runs create/enable/disable as the state changes
    void markDestroyRequested();
    void teardown();                       // disable + destroy hooks over the subtree
    std::unique_ptr<GameObject> detach();  // removes from parent or scene, returns ownership
    void adopt(std::unique_ptr<GameObject> child, int index);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool tornDown_ = false;
    std::unique_ptr<Transform> transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
