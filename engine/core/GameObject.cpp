/*
 * Keeps the object tree and runs component hooks as objects are made, switched, moved and
 * destroyed. Creation, setActive and setParent lead to refreshActive, which walks down the subtree
 * when activeInHierarchy_ flips. Ownership sits in the parent's children_ or the scene's roots_,
 * and detach and adopt move it. Destruction first marks the subtree, then teardown runs the hooks
 * and marks it dead before memory is released. Hooks may change the tree or the component list
 * during a walk, so the hook loops go by index and flags are set before the calls.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Kind kind) : name_(std::move(name)) {
    if (kind == Kind::Rect)
        transform_ = std::make_unique<RectTransform>(this);
    else
        transform_ = std::make_unique<Transform>(this);
}

GameObject::~GameObject() {
    // Children and components go first so their tokens die before ours is reused by nothing.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::make(std::string name, Kind kind) {
    // std::make_unique could not reach the private constructor.
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), kind));
}

GameObject* GameObject::create(std::string name, GameObject* parent, Kind kind) {
    threads::expectMainThread("GameObject::create");
    auto owned = make(std::move(name), kind);
    GameObject* g = owned.get();
    if (parent) {
        parent->adopt(std::move(owned), parent->childCount());
        // The object has no components yet, so this only sets the flag; components added later get
        // their hooks from attach.
        g->refreshActive(parent->activeInHierarchy_);
    } else {
        Scene& s = Runtime::current().scenes().activeScene();
        g->scene_ = &s;
        s.roots_.push_back(std::move(owned));
        // In a scene that is not live the object stays inactive, and its components wait for a
        // later refreshActive.
        g->refreshActive(s.live_);
    }
    return g;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

namespace {
uint64_t g_componentsAttached = 0;
}

uint64_t GameObject::componentsAttached() { return g_componentsAttached; }

void GameObject::attach(std::unique_ptr<Component> c) {
    threads::expectMainThread("GameObject::addComponent");
    ++g_componentsAttached;
    Component* raw = c.get();
    raw->owner_ = this;
    // Stored before the hooks run, so onCreate can already find the component through its object.
    components_.push_back(std::move(c));
    if (!activeInHierarchy_) return;
    raw->created_ = true;
    raw->onCreate();
    // Tested afresh because onCreate may have deactivated the object, disabled or destroyed the
    // component, or switched the object off and on, in which case refreshActive has already called
    // onEnable.
    if (activeInHierarchy_ && raw->enabled_ && !raw->enableCalled_ && !raw->destroyRequested_) {
        raw->enableCalled_ = true;
        raw->onEnable();
        // Being enabled again while startQueued_ is still set does not queue it a second time.
        if (!raw->started_ && !raw->startQueued_) {
            raw->startQueued_ = true;
            Runtime::current().queueStart(raw);
        }
    }
}

void GameObject::setActive(bool on) {
    threads::expectMainThread("GameObject::setActive");
    activeSelf_ = on;
    // A root follows its scene; an object with neither parent nor scene counts as inactive.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ ? scene_->live_ : false);
    refreshActive(parentActive);
}

void GameObject::refreshActive(bool parentActive) {
    // tornDown_ keeps the object off for good, so a hook calling setActive(true) during teardown
    // cannot revive it.
    bool now = parentActive && activeSelf_ && !tornDown_;
    // An unchanged state ends the walk here. A child whose own flag is off stays inactive when its
    // parent wakes, so its descendants need no visit.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // The size is read on each pass because a hook may add components. Those got their hooks
        // from attach, and the flags keep them from running twice.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyRequested_) continue;
            if (!c->created_) {
                c->created_ = true;
                c->onCreate();
                if (!activeInHierarchy_) return;  // a hook deactivated us
            }
            if (c->enabled_ && !c->enableCalled_) {
                c->enableCalled_ = true;
                c->onEnable();
                if (!c->started_ && !c->startQueued_) {
                    c->startQueued_ = true;
                    Runtime::current().queueStart(c);
                }
                // The nested call that switched us off has already sent the onDisable calls, so
                // the remaining components must not be enabled.
                if (!activeInHierarchy_) return;
            }
        }
        // Passes the current flag rather than true: if one child's hook deactivates this object,
        // the later children get false.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
    } else {
        auto& routines = Runtime::current().routines();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // setEnabled(false) does not stop routines, so even a disabled component may still
            // have some to end.
            routines.stopAll(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(false);
    }
}

void GameObject::markDestroyRequested() {
    // Marking the whole subtree at once makes getComponent skip its components and turns later
    // destroy calls on its members into no-ops.
    destroyRequested_ = true;
    for (auto& c : components_) c->destroyRequested_ = true;
    for (auto& ch : children_) ch->markDestroyRequested();
}

void GameObject::destroy(GameObject* obj) {
    threads::expectMainThread("GameObject::destroy");
    if (!obj || !obj->alive() || obj->destroyRequested_) return;
    obj->markDestroyRequested();
    Runtime::current().queueDestroy(obj);
}

void GameObject::destroy(Component* c) {
    threads::expectMainThread("GameObject::destroy");
    if (!c || !c->alive() || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    Runtime::current().queueDestroy(c);
}

void GameObject::destroyImmediate(GameObject* obj) {
    threads::expectMainThread("GameObject::destroyImmediate");
    // Unlike destroy, this goes on when destroyRequested_ is already set, so an object queued
    // earlier can still be torn down now.
    if (!obj || !obj->alive()) return;
    obj->markDestroyRequested();
    obj->teardown();
    auto owned = obj->detach();
    // The caller may be a hook of this very subtree; freeing it here would pull the memory from
    // under running code.
    if (owned) Runtime::current().bury(std::move(owned));
}

void GameObject::teardown() {
    if (tornDown_) return;
    // Disable hooks over the subtree first (as a deactivation would), then destroy hooks.
    tornDown_ = true;
    // The list grows while it is read, parents before children: A holding B and C, with D under B,
    // gives A, B, C, D.
    std::vector<GameObject*> stack{this};
    for (size_t i = 0; i < stack.size(); ++i) {
        stack[i]->tornDown_ = true;
        for (auto& ch : stack[i]->children_) stack.push_back(ch.get());
    }
    if (activeInHierarchy_) refreshActive(false);
    auto& routines = Runtime::current().routines();
    for (GameObject* g : stack) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            routines.stopAll(c);
            // A component that never had onCreate gets no onDestroy.
            if (c->created_ && c->alive()) c->onDestroy();
        }
    }
    // Done in a separate pass, so while the onDestroy hooks run the other members of the subtree
    // still count as alive.
    for (GameObject* g : stack) {
        for (auto& c : g->components_) c->markDead();
        g->markDead();
    }
}

std::unique_ptr<GameObject> GameObject::detach() {
    // Stays empty when neither a parent nor a scene holds the object; callers test for that.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& v = parent_->children_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == this) {
                // Moved out before the erase, which would otherwise delete the object.
                owned = std::move(*it);
                v.erase(it);
                break;
            }
        parent_ = nullptr;
    } else if (scene_) {
        auto& v = scene_->roots_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == this) {
                owned = std::move(*it);
                v.erase(it);
                break;
            }
        scene_ = nullptr;
    }
    return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    // An index past the end appends: with 3 children, 7 becomes 3.
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, std::move(child));
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    threads::expectMainThread("GameObject::setParent");
    // Such a move would form a cycle that owns itself and is cut off from the scene.
    if (newParent == this || (newParent && newParent->isChildOf(this))) {
        Log::error("GameObject.setParent: cannot move " + name_ + " under itself or its own descendant");
        return;
    }
    if (newParent && newParent == parent_) return;
    // Read before detach clears the links that lead to it; a child turned into a root stays in
    // this scene.
    Scene* homeScene = scene();
    if (!newParent && !parent_ && scene_) return;  // already a root

    Transform& t = *transform_;
    // Measured while the old parent is still linked, since the placement is relative to it.
    Affine2D world = t.worldMatrix();
    float worldZ = t.position().z;
    float worldRot = t.eulerAngles().z;

    auto owned = detach();
    if (!owned) return;
    if (newParent) {
        newParent->adopt(std::move(owned), newParent->childCount());
    } else {
        Scene* s = homeScene ? homeScene : &Runtime::current().scenes().activeScene();
        scene_ = s;
        s->roots_.push_back(std::move(owned));
    }
    t.invalidate();
    if (worldPositionStays) {
        Transform* p = t.parent();
        Affine2D parentWorld = p ? p->worldMatrix() : Affine2D{};
        // Solves parentWorld * local = world. With a parent merely shifted to (10, 0) and the
        // object at (15, 0), the local position is (5, 0).
        Affine2D local = parentWorld.inverse() * world;
        Vec2 pos, scale;
        float deg;
        local.decompose(pos, deg, scale);
        float parentZ = p ? p->position().z : 0.0f;
        float parentRot = p ? p->eulerAngles().z : 0.0f;
        // Keep the decomposed angle consistent with the summed Euler chain where possible.
        float wanted = wrapAngle(worldRot - parentRot);
        // A wanted angle of 20 against a matrix angle of 20 is kept; against -160 they lie 180
        // apart and the matrix wins.
        if (std::fabs(wrapAngle(wanted - deg)) > 90.0f) {
            // A mirror swapped the sign convention; trust the matrix.
            wanted = deg;
        }
        t.localEuler_.z = wanted;
        t.localScale_ = {scale.x, scale.y, t.localScale_.z};
        // The 2D matrix holds no depth, so z is worked out apart: world 5 under a parent at 2
        // gives 3.
        t.setLocalPosition({pos.x, pos.y, worldZ - parentZ});
    }
    t.invalidate();
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ ? scene_->live_ : false);
    // Comes last so that hooks see the new parent and placement. A move between two active parents
    // changes no state and runs no hooks.
    refreshActive(parentActive);
}

int GameObject::siblingIndex() const {
    // children_ only gives the reference something to bind to; the next line returns before it is
    // used.
    const auto& v = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    if (!parent_ && !scene_) return 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return int(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* v = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!v) return;
    int cur = siblingIndex();
    // This is what makes setAsLastSibling work: 1 << 30 becomes 3 in a list of 4.
    index = std::clamp(index, 0, int(v->size()) - 1);
    if (index == cur) return;
    auto owned = std::move((*v)[cur]);
    v->erase(v->begin() + cur);
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and then gives B,
    // C, A.
    v->insert(v->begin() + index, std::move(owned));
}

GameObject* GameObject::findChild(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

GameObject* GameObject::findDeep(std::string_view n) {
    // Pre-order, so a match deep under the first child wins over a later direct child.
    if (name_ == n) return this;
    for (auto& c : children_)
        if (GameObject* g = c->findDeep(n)) return g;
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) {
    GameObject* g = this;
    // An empty path gives the object itself. "Panel/Button" looks up Panel, then Button below it,
    // and "Panel/" ends at Panel.
    while (g && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        g = g->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return g;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Built from the leaf upwards: "Play", "Panel/Play", "Canvas/Panel/Play".
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

}  // namespace engine
