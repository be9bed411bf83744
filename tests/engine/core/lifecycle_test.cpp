/*
 * Pins down the order and timing of the component hooks. Recorders append their tag and hook name
 * to one shared list, and the tests compare that list after creating, switching, destroying and
 * running frames. Create and enable run inside the call that causes them, start waits for a frame,
 * and a plain destroy takes effect at the end of the frame. The last test covers frame hooks,
 * which may change the hook list while it is being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void onCreate() override { g_events.push_back(tag_ + ":create"); }
    void onEnable() override { g_events.push_back(tag_ + ":enable"); }
    void onStart() override { g_events.push_back(tag_ + ":start"); }
    void onUpdate() override { g_events.push_back(tag_ + ":update"); }
    void onLateUpdate() override { g_events.push_back(tag_ + ":late"); }
    void onDisable() override { g_events.push_back(tag_ + ":disable"); }
    void onDestroy() override { g_events.push_back(tag_ + ":destroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and carries over from test to test, so it has to be emptied before each.
    void SetUp() override { g_events.clear(); }
    testing_support::TestRuntime t{"lifecycle"};
};

TEST_F(LifecycleTest, CreateEnableStartUpdateLateInOrder) {
    GameObject* g = GameObject::create("a");
    g->addComponent<Recorder>("a");
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:enable"}));
    // Two frames show that start comes once: the second adds update and late alone.
    t.frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:late", "a:update",
                                                  "a:late"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    GameObject* g = GameObject::create("a");
    g->setActive(false);
    // With the object inactive even create is held back; it runs within setActive(true), before
    // enable, and start still waits for a frame.
    g->addComponent<Recorder>("a");
    t.frames(1);
    EXPECT_TRUE(g_events.empty());
    g->setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:enable"}));
    g_events.clear();
    t.frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, DeactivateThenActivateInOneCallRunsDisableThenEnable) {
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c", parent);
    child->addComponent<Recorder>("c");
    g_events.clear();
    parent->setActive(false);
    // The two changes are not merged away: the child, reached through its parent, gets both hooks
    // within the calls, with no frame in between.
    parent->setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndStopsFurtherCalls) {
    GameObject* g = GameObject::create("a");
    g->addComponent<Recorder>("a");
    GameObject::create("child", g)->addComponent<Recorder>("child");
    Ref<GameObject> ref(g);
    g_events.clear();
    GameObject::destroy(g);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    t.frames(1);
    EXPECT_FALSE(ref);
    // Never started, never updated after the request; disable before destroy, parent first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:disable", "child:disable", "a:destroy", "child:destroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNow) {
    GameObject* g = GameObject::create("a");
    auto* r = g->addComponent<Recorder>("a");
    Ref<Recorder> ref(r);
    g_events.clear();
    GameObject::destroyImmediate(g);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, NeverActivatedComponentGetsNoDestroyHook) {
    GameObject* g = GameObject::create("a");
    g->setActive(false);
    g->addComponent<Recorder>("a");
    // Create never ran, so there is nothing for a destroy hook to pair with, and the object goes
    // silently.
    GameObject::destroy(g);
    t.frames(1);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void onUpdate() override {
            // Without this guard the second frame would add another Recorder, and its create and
            // enable would spoil the list.
            if (done) return;
            done = true;
            gameObject()->addComponent<Recorder>("late");
        }
    };
    GameObject* g = GameObject::create("a");
    g->addComponent<Spawner>();
    t.frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"late:create", "late:enable"}));
    g_events.clear();
    t.frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"late:start", "late:update", "late:late"}));
}

TEST_F(LifecycleTest, DisabledComponentDefersStartUntilEnabled) {
    GameObject* g = GameObject::create("a");
    auto* r = g->addComponent<Recorder>("a");
    r->setEnabled(false);
    t.frames(1);
    g_events.clear();
    t.frames(1);
    EXPECT_TRUE(g_events.empty());
    r->setEnabled(true);
    t.frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enable", "a:start", "a:update", "a:late"}));
}

}  // namespace

namespace {

TEST(FrameHooksTest, HooksMayAddAndRemoveHooksWhileRunning) {
    testing_support::TestRuntime t{"hooks"};
    std::vector<std::string> calls;
    // Captured by reference, because the ids are known only after addHook returns; the hooks run
    // later, in a frame, when both are set.
    int self = 0, victim = 0;
    victim = t.runtime.addHook(engine::FramePhase::Tweens, [&] { calls.push_back("victim"); });
    self = t.runtime.addHook(engine::FramePhase::Tweens, [&] {
        calls.push_back("self");
        // Enough new hooks to move the list, then remove ourselves and another one.
        for (int i = 0; i < 64; ++i) t.runtime.addHook(engine::FramePhase::Draw, [] {});
        // The closure is still running when its own hook is removed, so it must be kept alive
        // until it returns; the push after this uses its captures.
        t.runtime.removeHook(self);
        t.runtime.removeHook(victim);
        calls.push_back("self still running");
    });
    t.frames(2);
    // One round in spite of two frames: victim was added first and so ran before self, and both
    // are gone by the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"victim", "self", "self still running"}));
}

}  // namespace
