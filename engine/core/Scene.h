#pragma once
// Scenes: named builders registered once; loading one replaces the active scene at the end of the
// frame. Objects marked persistent move into a scene that is never unloaded.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : name_(std::move(name)), persistent_(persistent) {}
    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    // Roots in order. Hooks are held back while the scene is being built.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    bool live() const { return live_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Templates;
    std::string name_;
    bool persistent_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    SceneManager();
    ~SceneManager();

    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;  // every registered scene, sorted
    // Replaces every non-persistent object at the end of the frame. An unknown name logs an error.
    void loadScene(const std::string& name);
    // Loads at once: for the first scene, before the loop runs.
    void loadSceneNow(const std::string& name);
    bool loadPending() const { return !pending_.empty(); }
    // Scenes loaded so far (pending loads excluded).
    uint64_t loadCount() const { return loads_; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& activeSceneName() const { return active_->name(); }

    // Moves the object's root into the persistent scene, keeping it as it is.
    void dontDestroyOnLoad(GameObject* obj);

    // Called after each load with the scene's name; with an owner, only while the owner lives.
    int subscribeSceneLoaded(const Object* owner, LoadedListener l) { return loaded_.addListener(owner, std::move(l)); }
    int subscribeSceneLoaded(LoadedListener l) { return loaded_.addListener(std::move(l)); }
    void unsubscribeSceneLoaded(int id) { loaded_.removeListener(id); }

    // Every root of the loaded scenes: the active one first, then the persistent one.
    template <class F>
    void forEachRoot(F&& f) {
        for (size_t i = 0; i < active_->roots_.size(); ++i) f(active_->roots_[i].get());
        for (size_t i = 0; i < persistent_->roots_.size(); ++i) f(persistent_->roots_[i].get());
    }

    void processPendingLoad();  // end of frame
    void unloadAll();           // runtime shutdown

private:
    void unload(Scene& scene);
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    uint64_t loads_ = 0;
    Multicast<const std::string&> loaded_;
};

}  // namespace engine
