/*
 * Tests the effect pools and the SpawnManager that owns one for each kind of effect. An FxPool
 * copies a template when nothing waits, keeps what it handed out in _activeObj and moves it,
 * hidden, to _inActiveObj on release. An effect that knows its pool releases itself when its
 * lifetime runs out. The later tests go through SpawnManager to check parent, scale and position,
 * and tap a bubble with scripted input.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/frame/effects/ParticleFX.h"
#include "src/frame/effects/SpawnManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace Game::Scripts::Manager::GAMEPLAY;
using Game::Scripts::FX::FxBong;
using Game::Scripts::FX::ParticleFX;

namespace {

// Defines the templates the pools copy from. "FX Long" lives 100 s, so in these tests it goes back
// only when released by hand; "FX Zero" and "FX Half" are for the timing test, and "FX Bare" lacks
// the ParticleFX a pool needs.
struct Pools : ::testing::Test {
    testing_support::TestRuntime t{"pools"};
    Canvas* canvas = nullptr;
    GameObject* holder = nullptr;

    void SetUp() override {
        GameObject::create("Main Camera")->addComponent<Camera>();
        canvas = Canvas::createRoot("Canvas");
        holder = GameObject::createUI("Holder", canvas->gameObject());
        defineFx("FX Long", 100);
        defineFx("FX Zero", 0);
        defineFx("FX Half", 0.5f);
        t.runtime.templates().define("FX Bare",
                                     [](GameObject* staging) { return GameObject::createUI("Bare", staging); });
        t.runtime.templates().define("Bong", [](GameObject* staging) {
            GameObject* g = GameObject::createUI("Bong", staging);
            // The size and the Image give the bubble an area that the tap in the last test can
            // hit.
            g->rectTransform()->setSize({120, 120});
            g->addComponent<Image>();
            g->addComponent<FxBong>();
            return g;
        });
    }
    void defineFx(const std::string& name, float life) {
        // The builder runs later, each time a copy is made, so it holds the name and lifetime by
        // value; references would point at arguments long gone.
        t.runtime.templates().define(name, [name, life](GameObject* staging) {
            GameObject* g = GameObject::createUI(name, staging);
            g->addComponent<ParticleFX>()->_lifeTime = life;
            return g;
        });
    }
    // Compares by object, since a pool's lists hold Ref handles and not plain pointers.
    static bool listed(const std::vector<Ref<ParticleFX>>& l, ParticleFX* fx) {
        for (auto& r : l)
            if (r.get() == fx) return true;
        return false;
    }
};

}  // namespace

TEST_F(Pools, ReleasedEffectsAreReusedOldestFirstAndCopiesMadeOnlyWhenNoneWaits) {
    FxPool pool(TemplateRef{"FX Long"});
    ParticleFX* a = pool.SpawnObj({1, 1, 0}, holder);
    ParticleFX* b = pool.SpawnObj({2, 2, 0}, holder);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(holder->childCount(), 2);
    // Released in the opposite order to the spawning, so the reuse below shows that release order
    // counts: b comes out first, then a.
    pool.ReleaseObj(b);
    pool.ReleaseObj(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool._inActiveObj.size(), 2u);

    GameObject* elsewhere = GameObject::createUI("Elsewhere", canvas->gameObject());
    ParticleFX* again = pool.SpawnObj({3, -1, 0}, elsewhere);
    EXPECT_EQ(again, b);  // released first, so waited longest
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->gameObject()->parent(), elsewhere);
    // The position asked for is a world position, and it must hold although b has just moved under
    // another parent.
    EXPECT_NEAR(b->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(b->transform().position().y, -1, 1e-4);
    EXPECT_EQ(pool.SpawnObj({0, 0, 0}, holder), a);
    // Four spawns in all but only two objects under both parents, so the two reuses made no new
    // copy.
    EXPECT_EQ(holder->childCount() + elsewhere->childCount(), 2);
    EXPECT_EQ(pool._activeObj.size(), 2u);
}

TEST_F(Pools, ReleaseOfAnythingNotHandedOutIsIgnored) {
    // Both pools use the same template, so only their own lists can tell which of them handed an
    // effect out.
    FxPool pool(TemplateRef{"FX Long"}), other(TemplateRef{"FX Long"});
    ParticleFX* mine = pool.SpawnObj({}, holder);
    ParticleFX* foreign = other.SpawnObj({}, holder);
    pool.ReleaseObj(foreign);
    pool.ReleaseObj(nullptr);
    EXPECT_TRUE(foreign->gameObject()->activeSelf());
    EXPECT_TRUE(pool._inActiveObj.empty());
    pool.ReleaseObj(mine);
    // The second release finds the effect no longer among those handed out. Were it listed twice,
    // two later spawns would give out the same object.
    pool.ReleaseObj(mine);  // already back
    EXPECT_EQ(pool._inActiveObj.size(), 1u);
    EXPECT_TRUE(pool._activeObj.empty());

    pool.ReleaseAll();  // nothing handed out: nothing changes
    EXPECT_EQ(pool._inActiveObj.size(), 1u);
}

TEST_F(Pools, ClearForgetsEverythingWithoutTouchingTheObjects) {
    FxPool pool(TemplateRef{"FX Long"});
    std::vector<ParticleFX*> all;
    for (int i = 0; i < 5; ++i) all.push_back(pool.SpawnObj({}, holder));
    pool.ReleaseObj(all[3]);
    pool.ReleaseObj(all[4]);
    pool.Clear();
    EXPECT_TRUE(pool._activeObj.empty());
    EXPECT_TRUE(pool._inActiveObj.empty());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(all[i]->alive());
        // Effects 0 to 2 were still out and stay visible, 3 and 4 were hidden by their release and
        // stay hidden; Clear changes neither group.
        EXPECT_EQ(all[i]->gameObject()->activeSelf(), i < 3) << i;
    }
}

TEST_F(Pools, EffectsReleaseThemselvesOnTheFirstFrameThatBeginsWithNoTimeLeft) {
    struct Case {
        const char* tmpl;
        // At 60 frames a second 0.5 s is used up after 30 frames. The time left is looked at as a
        // frame begins, so the release comes on frame 31, and for a lifetime of 0 on frame 1.
        int framesActive;  // frames after which it is still active; released on the next
    } cases[] = {{"FX Zero", 0}, {"FX Half", 30}};
    for (auto& c : cases) {
        FxPool pool(TemplateRef{c.tmpl});
        ParticleFX* fx = pool.SpawnObj({}, holder);
        // The effect can only go back by itself once it knows which pool to go to.
        fx->SetPool(&pool);
        t.frames(c.framesActive);
        EXPECT_TRUE(fx->gameObject()->activeSelf()) << c.tmpl;
        t.frames(1);
        EXPECT_FALSE(fx->gameObject()->activeSelf()) << c.tmpl;
        EXPECT_TRUE(listed(pool._inActiveObj, fx)) << c.tmpl;
        // Reuse gives it its whole lifetime again.
        EXPECT_EQ(pool.SpawnObj({}, holder), fx);
        t.frames(c.framesActive);
        EXPECT_TRUE(fx->gameObject()->activeSelf()) << c.tmpl;
        // The pool is local to this round of the loop and the effect keeps its address. The effect
        // has to be gone before the pool is, or a later frame would release it into a pool that no
        // longer exists.
        GameObject::destroyImmediate(fx->gameObject());
    }
}

TEST_F(Pools, AnEntryDestroyedWithItsParentIsDroppedNeverHandedOut) {
    FxPool pool(TemplateRef{"FX Long"});
    GameObject* doomed = GameObject::createUI("Doomed", canvas->gameObject());
    ParticleFX* waiting = pool.SpawnObj({}, doomed);
    ParticleFX* out = pool.SpawnObj({}, doomed);
    // Leaves one effect waiting and one handed out under the same parent, so destroying it leaves
    // a dead entry in each list.
    pool.ReleaseObj(waiting);
    GameObject::destroy(doomed);
    t.frames(1);
    // The only waiting entry is dead, so the pool has to drop it and make a new copy.
    ParticleFX* fresh = pool.SpawnObj({}, holder);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->alive());
    EXPECT_EQ(fresh->gameObject()->parent(), holder);
    pool.ReleaseAll();  // the dead handed-out entry is dropped on the way
    // Only the fresh effect is left; a count of 2 would mean that a dead entry had been kept for
    // reuse.
    EXPECT_EQ(pool._inActiveObj.size(), 1u);
    EXPECT_TRUE(pool._activeObj.empty());
    (void)out;
}

TEST_F(Pools, ATemplateWithoutAnEffectIsLoggedAndGivesNothing) {
    LogCapture log;
    // Two ways to fail: "FX Bare" makes an object without a ParticleFX, and "FX Missing" was not
    // defined at all. Both give null and leave nothing in the active list.
    for (const char* name : {"FX Bare", "FX Missing"}) {
        FxPool pool(TemplateRef{name});
        EXPECT_EQ(pool.SpawnObj({}, holder), nullptr) << name;
        EXPECT_TRUE(pool._activeObj.empty());
    }
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no ParticleFX"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "FX Missing"));
}

TEST_F(Pools, SpawnerPlacesEachKindAndClearAllLeavesSparklesAndBubbles) {
    GameObject* sg = GameObject::createUI("SpawnManager", canvas->gameObject());
    // Inactive until the templates are set, so the manager starts with its pools filled in.
    sg->setActive(false);
    auto* s = sg->addComponent<SpawnManager>();
    for (FxPool* p : {&s->_blast, &s->_lightFx, &s->_smoke, &s->_dragFx, &s->_mouseFx}) p->_obj = {"FX Long"};
    s->_bongs._obj = {TemplateRef{"Bong"}};
    sg->setActive(true);
    ASSERT_EQ(SpawnManager::Instance(), s);

    GameObject* item = GameObject::createUI("Item", canvas->gameObject());
    item->rectTransform()->setAnchoredPosition({200, 100});
    // Says where each kind should land: parent, uniform scale and the pool it returns to. The
    // spawns run while the table is built, so all five effects are out together.
    struct Case {
        const char* what;
        ParticleFX* fx;
        GameObject* parent;
        float scale;
        FxPool* pool;
    } cases[] = {
        {"blast", s->SpawnBlastFx({1, 2, 5}), sg, 150, &s->_blast},
        {"light", s->SpawnLightFx({1, 2, 5}, item), item, 300, &s->_lightFx},
        {"smoke", s->SpawnSmokeFx({1, 2, 5}, item), item, 300, &s->_smoke},
        {"drag", s->DragFx(item), item, 300, &s->_dragFx},
        {"mouse", s->MouseFx(), sg, 300, &s->_mouseFx},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(c.fx) << c.what;
        EXPECT_EQ(c.fx->gameObject()->parent(), c.parent) << c.what;
        EXPECT_EQ(c.fx->transform().localScale(), (Vec3{c.scale, c.scale, c.scale})) << c.what;
        EXPECT_EQ(c.fx->Pool(), c.pool) << c.what;
    }
    EXPECT_NEAR(cases[0].fx->transform().position().x, 1, 1e-4);
    // The light sits at (0, 0, -10) inside its item although {1, 2, 5} was passed, whereas the
    // blast above keeps the world position it was given.
    EXPECT_EQ(cases[1].fx->transform().localPosition(), (Vec3{0, 0, -10}));
    Vec3 drag = cases[3].fx->transform().localPosition();
    EXPECT_NEAR(drag.x, 0, 1e-3);
    EXPECT_NEAR(drag.y, 0, 1e-3);
    EXPECT_EQ(drag.z, 0);

    FxBong* bong = s->SpawnBong({0, 0, 3}, holder);
    ASSERT_TRUE(bong);
    EXPECT_EQ(bong->transform().localScale(), Vec3::one());
    // The depth of 3 passed in is dropped, so the bubble lies in the plane of its holder.
    EXPECT_EQ(bong->transform().localPosition().z, 0);

    s->ClearAll();
    // The first four entries are blast, light, smoke and drag, which ClearAll hides. Entry 4, the
    // mouse sparkle, and the bubble must stay, so the order of the table matters here.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(cases[i].fx->gameObject()->activeSelf()) << cases[i].what;
    EXPECT_TRUE(cases[4].fx->gameObject()->activeSelf());
    EXPECT_TRUE(bong->gameObject()->activeSelf());
    EXPECT_EQ(s->_mouseFx._activeObj.size(), 1u);
}

TEST_F(Pools, TappingABubbleHidesItAndBurstsABlastWhereItWas) {
    GameObject* sg = GameObject::createUI("SpawnManager", canvas->gameObject());
    sg->setActive(false);
    auto* s = sg->addComponent<SpawnManager>();
    s->_blast._obj = {"FX Long"};
    s->_bongs._obj = {TemplateRef{"Bong"}};
    sg->setActive(true);
    FxBong* bong = s->SpawnBong({-2, 1, 0}, holder);
    ASSERT_TRUE(bong);
    t.frames(1);
    // Taken before the tap so that the check below can show the bubble drifting upwards until it
    // was hit.
    float startY = bong->transform().position().y;
    ScriptedInput input(t.runtime);
    input.tap(ScriptedInput::Target::of(bong->gameObject()));
    // Gives the scripted tap frames to be delivered before the result is read.
    t.frames(3);
    EXPECT_FALSE(bong->gameObject()->activeSelf());
    Vec3 at = bong->transform().position();  // where it was when tapped: hiding stopped its drift
    EXPECT_GT(at.y, startY);
    // Stops the test when there is no blast, since the next line reads the first entry.
    ASSERT_EQ(s->_blast._activeObj.size(), 1u);
    Vec3 blast = s->_blast._activeObj[0]->transform().position();
    EXPECT_NEAR(blast.x, at.x, 1e-3);
    EXPECT_NEAR(blast.y, at.y, 1e-3);
    EXPECT_EQ(s->_bongs._inActiveObj.size(), 0u);  // a tapped bubble does not go back to its pool
}
