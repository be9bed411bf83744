// Things a component makes (sequences, tweens, listeners) die with it. Each case destroys the owner
// while its tween or callback is still pending and then lets the pending work come due; the
// callbacks touch the owner's members, so a missed binding shows as a use after free under the
// address sanitizer and as a wrong count without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Kept outside Owner so it can still be read once the owner is gone. The looping tests set it back
// to 0 on each pass.
int g_calls = 0;

// Callbacks read and write members, so running one after the owner is freed is a heap error.
class Owner : public Component {
public:
    // A heap block of its own, so a late callback touches this freed buffer as well as the freed
    // component. hit() uses slot 0, the tween update slot 1 and the multicast test slot 2.
    std::vector<int> seen = std::vector<int>(64, 0);
    void hit() {
        ++seen[0];
        ++g_calls;
    }
};

enum class Death { DestroyObject, DestroyComponent, DestroyImmediate, SceneUnload };

const char* name(Death d) {
    switch (d) {
        case Death::DestroyObject:
            return "destroy object";
        case Death::DestroyComponent:
            return "destroy component";
        case Death::DestroyImmediate:
            return "destroy immediately";
        case Death::SceneUnload:
            return "scene unload";
    }
    return "";
}

// The looping tests walk this array, so a new Death value is exercised only once it is listed
// here; name() and kill() need a case for it too.
const Death kDeaths[] = {Death::DestroyObject, Death::DestroyComponent, Death::DestroyImmediate, Death::SceneUnload};

class OwnedLifetimeTest : public ::testing::Test {
protected:
    // Owners are created while A is active, so loading B is what unloads them.
    void SetUp() override {
        g_calls = 0;
        t.runtime.scenes().registerScene("A", [](Scene&) {});
        t.runtime.scenes().registerScene("B", [](Scene&) {});
        t.runtime.scenes().loadSceneNow("A");
        // Lives through every case: what the owner's work would touch.
        bystander = GameObject::create("bystander");
        t.runtime.scenes().dontDestroyOnLoad(bystander);
    }
    Owner* makeOwner() { return GameObject::create("owner")->addComponent<Owner>(); }
    // The owner can still be alive on return: loadScene(), for one, swaps scenes at the end of a
    // frame. Callers therefore run frames before checking and leave o alone afterwards.
    void kill(Owner* o, Death d) {
        switch (d) {
            case Death::DestroyObject:
                GameObject::destroy(o->gameObject());
                break;
            case Death::DestroyComponent:
                // Only the component goes and its GameObject stays, so work tied to the object's
                // life instead of the component's would still run.
                GameObject::destroy(o);
                break;
            case Death::DestroyImmediate:
                GameObject::destroyImmediate(o->gameObject());
                break;
            case Death::SceneUnload:
                t.runtime.scenes().loadScene("B");
                break;
        }
    }
    testing_support::TestRuntime t{"owned"};
    GameObject* bystander = nullptr;
};

TEST_F(OwnedLifetimeTest, SequenceMadeByAComponentDiesWithIt) {
    for (Death d : kDeaths) {
        SCOPED_TRACE(name(d));
        g_calls = 0;
        Owner* o = makeOwner();
        auto seq = o->sequence();
        seq->appendCallback([o] { o->hit(); });
        seq->appendInterval(0.5f);
        seq->appendCallback([o] { o->hit(); });
        seq->append(tween::moveXTo(&bystander->transform(), 5, 0.5f));
        seq->appendCallback([o] { o->hit(); });
        // At 0.25 s the first callback has run and the interval is half over. Left alone, the
        // second callback would come at 0.5 s, then the move, then the third at 1 s; the 2 s run
        // below passes them all.
        t.seconds(0.25);
        EXPECT_EQ(g_calls, 1);
        kill(o, d);
        t.seconds(2);
        EXPECT_EQ(g_calls, 1) << "no callback after the owner died";
        EXPECT_EQ(bystander->transform().position().x, 0) << "its tweens never start";
        EXPECT_FALSE(seq);
        // The next pass needs A active again, since the scene unload case leaves B. Reloading also
        // clears the object that the component case leaves behind.
        t.runtime.scenes().loadSceneNow("A");
    }
}

TEST_F(OwnedLifetimeTest, TweenBoundWithOwnStopsWithoutTouchingItsTarget) {
    for (Death d : kDeaths) {
        SCOPED_TRACE(name(d));
        g_calls = 0;
        // The previous pass stopped the move part-way, so without this reset the x > 0 check below
        // would pass even if the tween never ran.
        bystander->transform().setPosition({0, 0, 0});
        Owner* o = makeOwner();
        auto tw = o->own(tween::moveXTo(&bystander->transform(), 10, 1))->setEase(tween::Ease::Linear);
        // The update writes to the owner without counting, so g_calls stays 0 unless the
        // completion runs.
        tw->onUpdate([o] { o->seen[1] += 1; })->onComplete([o] { o->hit(); });
        t.seconds(0.5);
        // Linear over 1 s puts x near 5 here. One 1/60 s frame moves it about 0.17, inside the 0.5
        // tolerance below, while a tween that kept going would end at 10.
        float x = bystander->transform().position().x;
        EXPECT_GT(x, 0);
        kill(o, d);
        t.seconds(1);
        EXPECT_EQ(g_calls, 0);
        EXPECT_NEAR(bystander->transform().position().x, x, 0.5f) << "at most the frame of the destroy moves it";
        EXPECT_FALSE(tw);
        t.runtime.scenes().loadSceneNow("A");
    }
}

TEST_F(OwnedLifetimeTest, OwnerDestroyedInsideItsOwnCallbackEndsTheSequence) {
    Owner* o = makeOwner();
    auto seq = o->sequence();
    seq->appendCallback([o] {
        o->hit();
        // Must stay the last statement: o is gone once this returns.
        GameObject::destroyImmediate(o->gameObject());
    });
    seq->appendCallback([o] { o->hit(); });  // same step: must see the owner gone
    seq->appendInterval(0.2f);
    seq->appendCallback([o] { o->hit(); });
    t.seconds(1);
    EXPECT_EQ(g_calls, 1);
}

TEST_F(OwnedLifetimeTest, ButtonListenerIsSkippedOnceItsOwnerIsGone) {
    auto* button = bystander->addComponent<Button>();
    for (Death d : kDeaths) {
        SCOPED_TRACE(name(d));
        g_calls = 0;
        Owner* o = makeOwner();
        int free = 0;
        button->onClick.addListener(o, [o] { o->hit(); });
        int freeId = button->onClick.addListener([&free] { ++free; });
        button->press();
        EXPECT_EQ(g_calls, 1);
        kill(o, d);
        t.frames(2);
        EXPECT_EQ(button->onClick.listenerCount(), 1) << "only the ownerless listener is left";
        button->press();
        EXPECT_EQ(g_calls, 1);
        EXPECT_EQ(free, 2) << "listeners without an owner keep running";
        // The button outlives the pass, and this listener refers to the pass's local counter, so
        // it has to go before that counter does. Left in place, it would also raise the next
        // pass's listener count to 2.
        button->onClick.removeListener(freeId);
        t.runtime.scenes().loadSceneNow("A");
    }
}

TEST_F(OwnedLifetimeTest, ListenerWhoseOwnerDiesEarlierInTheSameInvokeIsSkipped) {
    Multicast<int> event;
    Owner* first = makeOwner();
    Owner* second = makeOwner();
    event.addListener(first, [first, second](int v) {
        first->seen[2] = v;
        GameObject::destroyImmediate(second->gameObject());
    });
    event.addListener(second, [second](int v) { second->seen[2] = v; });
    // Listeners run in the order they were added, so the second owner is destroyed after the
    // invoke has begun but before its own listener's turn.
    event.invoke(7);
    EXPECT_EQ(first->seen[2], 7);
    EXPECT_EQ(event.listenerCount(), 1);
    event.invoke(8);
    EXPECT_EQ(first->seen[2], 8);
}

TEST_F(OwnedLifetimeTest, TriggerListenerOwnedByAnotherObjectStopsWithThatObject) {
    auto* trigger = bystander->addComponent<EventTrigger>();
    for (Death d : kDeaths) {
        SCOPED_TRACE(name(d));
        g_calls = 0;
        Owner* o = makeOwner();
        // Nothing removes this listener by hand. One surviving from an earlier pass would add its
        // own hits to the count, which must be exactly the click made before the kill.
        trigger->addListener(EventTriggerType::PointerClick, o, [o](PointerEventData&) { o->hit(); });
        PointerEventData data;
        trigger->invoke(EventTriggerType::PointerClick, data);
        kill(o, d);
        t.frames(2);
        trigger->invoke(EventTriggerType::PointerClick, data);
        EXPECT_EQ(g_calls, 1);
        t.runtime.scenes().loadSceneNow("A");
    }
}

TEST_F(OwnedLifetimeTest, SceneLoadedListenerOfAnUnloadedComponentIsNotCalled) {
    // The component subscribes and never unsubscribes: the load that destroys it then calls the
    // listeners, which is exactly when a this-capturing listener would run on a freed component.
    Owner* o = makeOwner();
    int id = t.runtime.scenes().subscribeSceneLoaded(o, [o](const std::string&) { o->hit(); });
    t.runtime.scenes().loadScene("B");
    t.frames(1);
    EXPECT_EQ(g_calls, 0);
    t.runtime.scenes().unsubscribeSceneLoaded(id);  // harmless once dropped
}

TEST_F(OwnedLifetimeTest, AnimationStartListenerOfADestroyedOwnerIsNotCalled) {
    AnimationState state(
        SkeletonData::parse(R"({"parts": [{"name": "body"}], "animations": {"idle": {"duration": 1}}})", "", "rig"));
    Owner* o = makeOwner();
    state.addStartListener(o, [o](TrackEntry&) { o->hit(); });
    // Start listeners run inside this call, so the count is checked without running a frame.
    // Setting the same animation again starts it anew, and a listener still attached would make
    // the count 2.
    state.setAnimation(0, "idle", true);
    EXPECT_EQ(g_calls, 1);
    GameObject::destroyImmediate(o->gameObject());
    state.setAnimation(0, "idle", true);
    EXPECT_EQ(g_calls, 1);
}

}  // namespace
