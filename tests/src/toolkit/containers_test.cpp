/*
 * Checks three toolkit helpers: a map with two levels of keys, an in-order visitor and a pool of
 * game objects. The pool makes objects from a named template, which has to be defined before the
 * first request, and parents them to a spawner. An object then moves between the list of those
 * handed out and the list of those waiting, and the tests follow both lists and the removal
 * callback through that cycle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/toolkit/Extensions.h"
#include "src/toolkit/MultiKeyDictionary.h"
#include "src/toolkit/ObjectPool.h"
#include "support/TestRuntime.h"

using engine::GameObject;
using JRB::Common::ObjectPool;

namespace {

TEST(MultiKeyDictionaryTest, IndexerCreatesAndContainsKeyDoesNot) {
    MultiKeyDictionary<std::string, int, std::string> d;
    EXPECT_FALSE(d.ContainsKey("a", 1));
    EXPECT_EQ(d.size(), 0u) << "ContainsKey on an absent outer key creates nothing";
    auto& inner = d["a"];
    EXPECT_TRUE(inner.empty());
    EXPECT_EQ(d.size(), 1u) << "the indexer keeps the empty inner map";
    d["a"][1] = "one";
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
}

TEST(ExtensionsTest, ForEachVisitsInOrder) {
    std::vector<int> v = {3, 1, 2};
    std::vector<int> seen;
    Extensions::ForEach(v, [&](int x) { seen.push_back(x); });
    EXPECT_EQ(seen, v);
    // Taking the element by reference lets the callback change the vector in place.
    Extensions::ForEach(v, [](int& x) { x *= 2; });
    EXPECT_EQ(v, (std::vector<int>{6, 2, 4}));
}

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.runtime.templates().define("Spark", [](GameObject* staging) { return GameObject::create("Spark", staging); });
        spawner = GameObject::create("Spawner");
        // With the spawner at x = 5, a world x of 1 becomes a local x of -4, so the later position
        // check can tell world placement from local.
        spawner->transform().setPosition({5, 0, 0});
        elsewhere = GameObject::create("Elsewhere");
    }
    testing_support::TestRuntime t{"pool"};
    GameObject* spawner = nullptr;
    GameObject* elsewhere = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutReturnsAndReusesInOrder) {
    ObjectPool pool(engine::TemplateRef{"Spark"}, spawner);
    std::vector<GameObject*> removed;
    pool.OnObjRemoved = [&](GameObject* g) { removed.push_back(g); };

    GameObject* a = pool.GetObjInPool();
    GameObject* b = pool.GetObjInPool();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), spawner);
    EXPECT_EQ(pool.ListCurrent(), (std::vector<GameObject*>{a, b}));
    EXPECT_TRUE(pool.ListAvailable().empty());

    a->setParent(elsewhere);
    a->transform().setPosition({1, 2, 0});
    pool.RemoveObj(a);
    EXPECT_EQ(a->parent(), spawner);
    EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5) << "world placement kept";
    EXPECT_TRUE(a->activeSelf()) << "the pool leaves hiding to the caller";
    pool.RemoveObj(a);  // not handed out any more: nothing
    EXPECT_EQ(removed, std::vector<GameObject*>{a});

    // Taking a again puts it behind b in the current list. Removing them all follows that order,
    // which gives b, a in the waiting list and at the end of the callbacks.
    EXPECT_EQ(pool.GetObjInPool(), a) << "waiting objects are reused first";
    pool.RemoveAllCurrentObj();
    EXPECT_TRUE(pool.ListCurrent().empty());
    EXPECT_EQ(pool.ListAvailable(), (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(removed, (std::vector<GameObject*>{a, b, a}));

    // The Refs turn false once their objects are gone, whereas the raw pointers would dangle. They
    // are read after a frame has completed the destruction.
    engine::Ref<GameObject> ra(a), rb(b);
    pool.DestroyListAvailable();
    EXPECT_TRUE(pool.ListAvailable().empty());
    t.frames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedBehindThePoolsBackAreDropped) {
    ObjectPool pool(engine::TemplateRef{"Spark"}, spawner);
    GameObject* a = pool.GetObjInPool();
    pool.RemoveObj(a);
    GameObject::destroy(a);
    t.frames(1);
    // The waiting list still held the destroyed object, and the pool has to pass over it. The new
    // pointer is not compared with a, since memory may be reused at the same address.
    GameObject* fresh = pool.GetObjInPool();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.ListCurrent(), std::vector<GameObject*>{fresh});
}

TEST_F(ObjectPoolTest, UnknownTemplateGivesNullInsteadOfLooping) {
    engine::LogCapture log;
    ObjectPool pool(engine::TemplateRef{"Nope"}, spawner);
    EXPECT_EQ(pool.GetObjInPool(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ObjectPool"));
}

}  // namespace
