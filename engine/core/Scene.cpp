#include "engine/core/Scene.h"

#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

bool SceneManager::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' is not registered");
        return;
    }
    pending_ = name;
}

void SceneManager::processPendingLoad() {
    if (pending_.empty()) return;
    std::string name;
    name.swap(pending_);
    loadSceneNow(name);
}

void SceneManager::unload(Scene& scene) {
    // Tear down every root first (hooks may look at siblings), then release them.
    for (size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->markDestroyRequested();
    for (size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->teardown();
    auto roots = std::move(scene.roots_);
    scene.roots_.clear();
    for (auto& r : roots) r->scene_ = nullptr;
    roots.clear();
}

void SceneManager::loadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::error("Scene '" + name + "' is not registered");
        return;
    }
    unload(*active_);
    active_ = std::make_unique<Scene>(name);
    // Hooks wait until the whole scene is built, so builders can wire fields first.
    it->second(*active_);
    active_->live_ = true;
    // A root may move itself into the persistent scene while it activates: walk a snapshot.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(active_->roots_.size());
    for (auto& r : active_->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) g->refreshActive(g->scene() ? g->scene()->live_ : true);
    ++loads_;
    if (Log::verbose()) Log::info("Scene loaded: " + name);
    loaded_.invoke(name);
    HeapPolicy::releaseFree();  // the old scene, and what its listeners let go of, is freed by now
}

void SceneManager::dontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj->root();
    if (root->scene_ == persistent_.get()) return;
    auto owned = root->detach();
    if (!owned) return;
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

void SceneManager::unloadAll() {
    unload(*active_);
    unload(*persistent_);
}

}  // namespace engine
