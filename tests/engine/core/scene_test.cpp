/*
 * Registers scenes as build functions, loads them, and checks which objects live on. A requested
 * load waits for the end of the frame and then replaces the active scene, while objects moved to
 * the persistent scene stay and keep updating. Templates are tested on the same runtime: one build
 * function yields both an inert prototype to read from and live copies. The last test covers an
 * object that leaves the scene while that scene is being activated.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct Counter : Component {
    int updates = 0, enables = 0;
    void onEnable() override { ++enables; }
    void onUpdate() override { ++updates; }
};

// Shared by the whole program, so a test that reads it sets it to 0 first.
int g_created = 0;
struct Singleton : Component {
    void onCreate() override { ++g_created; }
};

struct Marker : Component {
    int value = 0;
};

class SceneTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"scene"};
    SceneManager& scenes = t.runtime.scenes();
    void SetUp() override {
        scenes.registerScene("A", [](Scene&) { GameObject::create("fromA")->addComponent<Marker>()->value = 1; });
        scenes.registerScene("B", [](Scene&) { GameObject::create("fromB")->addComponent<Marker>()->value = 2; });
        // Loads without waiting for a frame, so each test starts with scene A and its one root in
        // place.
        scenes.loadSceneNow("A");
    }
};

TEST_F(SceneTest, LoadReplacesSceneAtEndOfFrameAndPersistentObjectsSurvive) {
    GameObject* keeper = GameObject::create("keeper");
    auto* counter = keeper->addComponent<Counter>();
    scenes.dontDestroyOnLoad(keeper);
    // A Ref turns false once its component is destroyed, which lets the test watch the old scene
    // go; a raw pointer would be left dangling.
    Ref<Marker> a(Runtime::current().scenes().activeScene().roots()[0]->getComponent<Marker>());
    ASSERT_TRUE(a);

    std::vector<std::string> loaded;
    int id = scenes.subscribeSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
    scenes.loadScene("B");
    EXPECT_TRUE(a) << "the load waits for the end of the frame";
    t.frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(scenes.activeSceneName(), "B");
    EXPECT_EQ(loaded, std::vector<std::string>{"B"});
    ASSERT_TRUE(keeper->alive());
    int before = counter->updates;
    t.frames(2);
    EXPECT_EQ(counter->updates, before + 2) << "persistent objects keep updating";
    EXPECT_EQ(counter->enables, 1) << "and their enable hooks do not re-run";
    scenes.unsubscribeSceneLoaded(id);
    // The listener is gone, so loaded stays at one entry. The reload must also clear the old B
    // before building the new one: a single root shows that the copies do not pile up.
    scenes.loadScene("B");  // reloading onto itself
    t.frames(1);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(scenes.activeScene().roots().size(), 1u);
}

TEST_F(SceneTest, FindFirstComponentIncludesPersistentAndOptionallyInactive) {
    GameObject* hidden = GameObject::create("hidden");
    hidden->setActive(false);
    hidden->addComponent<Counter>();
    auto find = [&](bool inactive) -> Counter* {
        Counter* found = nullptr;
        scenes.forEachRoot([&](GameObject* g) {
            // forEachRoot visits the remaining roots as well, so the first match is kept by hand.
            if (!found) found = g->getComponentInChildren<Counter>(inactive);
        });
        return found;
    };
    EXPECT_EQ(find(false), nullptr);
    EXPECT_NE(find(true), nullptr);
}

// The failed request goes through a whole frame, so the check covers the point at which the old
// scene would have been torn down.
TEST_F(SceneTest, UnknownSceneLogsErrorAndKeepsCurrent) {
    LogCapture log;
    scenes.loadScene("Nowhere");
    t.frames(1);
    EXPECT_EQ(scenes.activeSceneName(), "A");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, TemplatesBuildFreshCopiesAndReadablePrototypes) {
    g_created = 0;
    // The build function creates its root under the staging object it is handed and returns that
    // root. The same function serves the prototype and the copies.
    t.runtime.templates().define("Thing", [](GameObject* staging) {
        GameObject* root = GameObject::create("Thing", staging);
        root->transform().setLocalScale({-1, 1, 1});
        root->addComponent<Singleton>();
        GameObject::create("Part", root);
        return root;
    });
    const GameObject* proto = t.runtime.templates().prototype("Thing");
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->transform().localScale().x, -1);
    EXPECT_EQ(g_created, 0) << "a prototype's components are never created";

    GameObject* parent = GameObject::create("parent");
    parent->transform().setPosition({5, 0, 0});
    // The parent stands at x = 5 and the copy keeps local position 0, so it appears at the
    // parent's place. Keeping its world position instead would have given a local x of -5.
    GameObject* copy = t.runtime.templates().instantiate("Thing", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(g_created, 1) << "created during the copy call";
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform().localPosition(), Vec3(0, 0, 0)) << "keeps the template's local placement";
    EXPECT_NE(copy->findChild("Part"), nullptr);
}

}  // namespace

namespace {

// Leaves the active scene's list of roots from inside its own creation hook, while that list is
// being activated.
struct MovesItselfToPersistent : engine::Component {
    void onCreate() override { engine::Runtime::current().scenes().dontDestroyOnLoad(gameObject()); }
};
struct Created : engine::Component {
    bool created = false;
    void onCreate() override { created = true; }
};

// With the first root gone, the second moves up into its place in the list; a walk by plain index
// would step past it and leave created false.
TEST(SceneActivationTest, RootMovingItselfToPersistentDoesNotSkipTheNextRoot) {
    testing_support::TestRuntime t{"scene-move"};
    Created* second = nullptr;
    t.runtime.scenes().registerScene("S", [&](engine::Scene&) {
        engine::GameObject::create("host")->addComponent<MovesItselfToPersistent>();
        second = engine::GameObject::create("next")->addComponent<Created>();
    });
    t.runtime.scenes().loadSceneNow("S");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->created);
    EXPECT_EQ(t.runtime.scenes().persistentScene().roots().size(), 1u);
}

}  // namespace
