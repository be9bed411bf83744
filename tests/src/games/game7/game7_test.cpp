/*
 * Plays Game7: a tap opens a box, three objects form a column, and each is dragged onto the
 * silhouette that matches it. Two gates order the play, ClickBox for the tap and CanDrag for the
 * drags, and tests either wait for them or act early to see the input refused. A right drop hides
 * the silhouette and lets the box refill the freed place until it runs out. Along the way the
 * tests follow the walker, the pointing hand and the closing scene.
 */
#include <gtest/gtest.h>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game7/Game7Manager.h"
#include "src/games/game7/ItemGame7Controller.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game7;
using games_test::runUntil;

namespace {

ItemGame7Controller* item(GameObject* g) { return g ? g->getComponent<ItemGame7Controller>() : nullptr; }

class Game7Test : public games_test::GameFixture<Game7Manager> {
protected:
    Game7Test() : GameFixture("game7", "GAME7", 9) {}
    // Does not wait for ClickBox, so a test can also tap while the box still ignores it. openBox
    // is the version that waits.
    void tapBox() {
        input.tap(ScriptedInput::Target::of(gm->FullBox()));
        t.frames(4);
    }
    void openBox() {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->ClickBox(); }, 5));
        tapBox();
        // Tapping does not allow drags at once: the objects have to pop up first, and CanDrag
        // turns true after that.
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->CanDrag(); }, 5));
    }
    void dragTo(GameObject* what, GameObject* onto) {
        // The end of the drag is a screen point worked out from the centre of the target before
        // the drag starts.
        input.drag({ScriptedInput::Target::of(what), ScriptedInput::Target::screen(ui::screenCenter(onto))}, 12);
        t.frames(16);
    }
    // Drags a column object onto its own silhouette and waits for the jump.
    GameObject* placeOne() {
        // Needs a column that is not empty. The object is returned after its jump, half a second
        // later.
        GameObject* g = gm->ActiveItem().front().get();
        dragTo(g, gm->ShadowFor(g));
        t.seconds(0.5);
        return g;
    }
};

TEST_F(Game7Test, TheBoxIgnoresTapsForItsFirstThreeSeconds) {
    t.seconds(1.0);
    tapBox();
    EXPECT_TRUE(gm->FullBox()->activeSelf()) << "still closed";
    EXPECT_TRUE(gm->_nap.get() && !gm->_nap->activeSelf());
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ClickBox(); }, 3));
    // The bound sits just under three seconds, which leaves room for the size of a frame.
    EXPECT_GT(Time::time(), 2.9);
    tapBox();
    EXPECT_FALSE(gm->FullBox()->activeSelf()) << "opened";
    EXPECT_TRUE(gm->_matTruoc->activeSelf());
}

TEST_F(Game7Test, SilhouettesPopUpOneByOneAndBreatheAtFullSize) {
    t.seconds(1.1);  // they start to pop 1 s in, 0.2 s apart
    const auto& shadows = gm->ListShadow();
    EXPECT_TRUE(shadows.front()->activeSelf());
    // By now the last silhouette may be hidden or just starting, but not both active and past half
    // its size.
    EXPECT_FALSE(shadows.back()->activeSelf() && shadows.back()->transform().localScale().x > 0.5f);
    t.seconds(2.5);
    for (int frame = 0; frame < 200; ++frame) {  // over more than one breath
        for (auto& s : shadows) {
            ASSERT_TRUE(s->activeSelf()) << s->name();
            // Checked on every frame, because a breath that dipped far below full size could slip
            // between two single samples.
            ASSERT_GT(s->transform().localScale().x, 0.9f) << s->name() << " at frame " << frame;
        }
        t.frames(1);
    }
}

TEST_F(Game7Test, ThreeObjectsPopBottomFirstAndDragsOpenAfterwards) {
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ClickBox(); }, 5));
    tapBox();
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ActiveItem().size() == 3; }, 3));
    t.seconds(0.15);  // past the layout's 0.1 s
    // Reads the scale afresh at each call. Index 0 is the top of the column and index 2 the
    // bottom.
    auto scale = [&](size_t i) { return gm->ActiveItem()[i]->transform().localScale().x; };
    EXPECT_GT(scale(2), 0) << "the bottom one first";
    EXPECT_EQ(scale(1), 0);
    EXPECT_EQ(scale(0), 0);
    // Objects pop 0.3 s apart, so the samples at about 0.15, 0.45 and 0.75 s should find one, two
    // and three of them growing.
    t.seconds(0.3);
    EXPECT_GT(scale(1), 0);
    EXPECT_EQ(scale(0), 0);
    t.seconds(0.3);
    EXPECT_GT(scale(0), 0);
    // The last object is visible, yet drags are still closed; they must open within the next 1.5
    // s.
    EXPECT_FALSE(gm->CanDrag());
    float y0 = gm->ActiveItem()[0]->transform().position().y, y2 = gm->ActiveItem()[2]->transform().position().y;
    EXPECT_GT(y0, y2) << "a column, top to bottom";
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->CanDrag(); }, 1.5));
    EXPECT_TRUE(sounds.has("Popup"));
}

TEST_F(Game7Test, ADragBeforeDraggingIsAllowedIsAWrongDropAndTheObjectKeepsStill) {
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ClickBox(); }, 5));
    tapBox();
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ActiveItem().size() == 3; }, 3));
    t.seconds(1.0);  // popped, idle pulse running, drags not yet allowed
    ASSERT_FALSE(gm->CanDrag());
    GameObject* g = gm->ActiveItem().front().get();
    auto* c = item(g);
    Vec3 home = c->DefaultPos();
    sounds.clear();
    // Goes to the object's own silhouette on purpose, so that the closed gate is the one reason
    // for the drop to be wrong.
    input.drag({ScriptedInput::Target::of(g), ScriptedInput::Target::screen(ui::screenCenter(gm->ShadowFor(g)))}, 12);
    t.frames(16);
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(c->CorrectItem());
    // Green at zero is the red flash, read before it fades back to white.
    EXPECT_EQ(g->getComponent<Image>()->color().g, 0) << "flashes red";
    t.seconds(0.6);
    EXPECT_EQ(g->getComponent<Image>()->color(), Color::white());
    EXPECT_NEAR(Vec3::distance(g->transform().position(), home), 0, 1e-3);
    // The object rests at its own column scale, not at whatever size the idle pulse had when the
    // drag began.
    EXPECT_NEAR(g->transform().localScale().x, c->ScaleFloat(), 1e-4);
    EXPECT_FALSE(tween::isTweening(&g->transform())) << "the idle pulse is not restarted";
}

TEST_F(Game7Test, TheHandPointsAtTheBoxThenSlidesAnObjectToItsSilhouette) {
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ClickBox(); }, 5));
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_NE(tm, nullptr);
    ASSERT_TRUE(runUntil(
        t, [&] { return tm->IsShown(); }, 6));
    EXPECT_LT(Vec3::distance(tm->pointerTrans->position(), gm->FullBox()->transform().position()), 1e-3);
    tapBox();
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->CanDrag(); }, 5));
    // Opening the box takes the hint away, so the next time the hand shows it is a new hint, for
    // dragging.
    EXPECT_FALSE(tm->IsShown());
    ASSERT_TRUE(runUntil(
        t, [&] { return tm->IsShown(); }, 6));
    Vec3 at = tm->pointerTrans->position();
    GameObject* from = nullptr;
    for (auto& g : gm->ActiveItem())
        if (Vec3::distance(item(g.get())->DefaultPos(), at) < 1.0f) from = g.get();
    ASSERT_NE(from, nullptr) << "starts at an object in the column";
    GameObject* to = gm->ShadowFor(from);
    float before = Vec3::distance(at, to->transform().position());
    t.seconds(0.5);
    // Getting closer to this one silhouette shows that the hand slides towards the match of the
    // object it started from.
    EXPECT_LT(Vec3::distance(tm->pointerTrans->position(), to->transform().position()), before);
}

TEST_F(Game7Test, AWrongSilhouetteSendsTheObjectBack) {
    openBox();
    GameObject* g = gm->ActiveItem().front().get();
    GameObject* other = nullptr;
    // Ends up with the last silhouette that does not belong to the object.
    for (auto& s : gm->ListShadow())
        if (s.get() != gm->ShadowFor(g)) other = s.get();
    sounds.clear();
    dragTo(g, other);
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(item(g)->CorrectItem());
    t.seconds(0.6);
    EXPECT_NEAR(Vec3::distance(g->transform().position(), item(g)->DefaultPos()), 0, 1e-3);
}

TEST_F(Game7Test, ARightDropPlacesTheObjectAndTheBoxRefillsItsPlace) {
    openBox();
    GameObject* g = gm->ActiveItem().front().get();
    GameObject* shadow = gm->ShadowFor(g);
    // The home place and the box count are noted before the drop, because both the object and the
    // stock change with it.
    Vec3 place = item(g)->DefaultPos();
    int inBox = gm->ItemsInBox();
    sounds.clear();
    dragTo(g, shadow);
    EXPECT_TRUE(sounds.has("True"));
    EXPECT_TRUE(item(g)->CorrectItem());
    t.seconds(0.6);
    EXPECT_FALSE(shadow->activeSelf());
    // The object lands on the silhouette's first child, which marks the spot, and not on the
    // centre of the silhouette itself.
    EXPECT_NEAR(Vec3::distance(g->transform().position(), shadow->child(0)->transform().position()), 0, 1e-3);
    ASSERT_EQ(gm->ActiveItem().size(), 3u);
    EXPECT_EQ(gm->ItemsInBox(), inBox - 1);
    // The newcomer is appended to the list, so the back of the list is the refill even though its
    // place in the column is the freed one.
    GameObject* fresh = gm->ActiveItem().back().get();
    EXPECT_NEAR(Vec3::distance(fresh->transform().position(), place), 0, 1e-3) << "in the freed place";
}

TEST_F(Game7Test, TheWalkerCrossesAtTheStartAndAfterEveryThirdRightDropAlternatingSides) {
    GameObject* walker = gm->_satan.get();
    t.seconds(0.2);
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_EQ(walker->transform().localScale().x, 1.0f) << "from the left";
    openBox();
    // The opening walk is over once drags are open, so the walker stands on the right before the
    // first drop.
    EXPECT_EQ(gm->_satanPos, SatanPos::Right);
    for (int drop = 1; drop <= 6; ++drop) {
        float xBefore = walker->transform().position().x;
        placeOne();
        // Drops 3 and 6 start a walk. On 3 the scale is -1 and the walker ends on the left; on 6
        // it is 1 and it ends on the right. The 4.2 s cover the crossing.
        if (drop % 3 == 0) {
            EXPECT_NE(walker->transform().position().x, xBefore) << "walks after drop " << drop;
            EXPECT_EQ(walker->transform().localScale().x, drop == 3 ? -1.0f : 1.0f) << drop;
            t.seconds(4.2);
            EXPECT_EQ(gm->_satanPos, drop == 3 ? SatanPos::Left : SatanPos::Right);
        } else {
            // Compared exactly, since a standing walker must not drift at all.
            EXPECT_EQ(walker->transform().position().x, xBefore) << "stands after drop " << drop;
        }
        ASSERT_TRUE(runUntil(
            t, [&] { return !gm->ActiveItem().empty(); }, 2));
    }
    // Six drops with a voice on 2, 4 and 6 make three; the bound is a minimum.
    EXPECT_GE(sounds.count("Random"), 3) << "a voice after every second drop";
}

TEST_F(Game7Test, TheGameEndsOnlyWhenTheBoxAndTheColumnAreEmpty) {
    openBox();
    // Taken from the box and the column together, so the test holds for whatever stock the game
    // has.
    int total = gm->ItemsInBox() + int(gm->ActiveItem().size());
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_FALSE(games_test::finishMenuShown()) << "after " << placed;
        if (gm->ItemsInBox() == 0) {
            // With 9 objects in total and 6 placed, the box is empty and 3 remain in the column.
            // From then on the column shrinks by one with each placement.
            EXPECT_EQ(gm->ActiveItem().size(), size_t(total - placed)) << "freed places stay empty";
        }
        ASSERT_FALSE(gm->ActiveItem().empty());
        placeOne();
        // The friends must stay hidden until the very last placement, which is left out here and
        // checked after the loop.
        if (placed + 1 < total) {
            EXPECT_FALSE(gm->_zbAndFriends->activeSelf());
        }
    }
    EXPECT_TRUE(gm->_zbAndFriends->activeSelf());
    EXPECT_FALSE(gm->_satan->activeSelf()) << "the walker joins the friends rather than stand by its twin";
    GameObject* scene = gm->_zbAndFriends->parent();
    // Being the last child of the scene puts the friends after their siblings.
    EXPECT_EQ(scene->child(scene->childCount() - 1), gm->_zbAndFriends.get()) << "the friends stand in front";
    ASSERT_TRUE(runUntil(
        t, [&] { return games_test::finishMenuShown(); }, 3));
    EXPECT_TRUE(sounds.has("Cuoi"));
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME8");
}

TEST_F(Game7Test, ABoxWithFewerThanThreeObjectsSaysSoAndStillFinishes) {
    LogCapture log;
    // The stock has to be cut before the box is opened, since the column is filled from it. Two
    // objects cannot fill three places, which should be logged but still be playable to the end.
    gm->_listItem.resize(2);
    openBox();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game7Manager"));
    ASSERT_EQ(gm->ActiveItem().size(), 2u);
    placeOne();
    placeOne();
    ASSERT_TRUE(runUntil(
        t, [&] { return games_test::finishMenuShown(); }, 3));
}

TEST(Game7Template, EverySilhouetteBelongsToExactlyOneObject) {
    testing_support::TestRuntime t{"game7-template"};
    auto* gm = games_test::PrototypeManager<Game7Manager>(t, "Game7");
    ASSERT_NE(gm, nullptr) << "the Game7 template and its manager";
    EXPECT_GE(gm->_listItem.size(), 3u);
    // Equal counts, together with one owner per silhouette below, leave no object without a place
    // to go.
    EXPECT_EQ(gm->_listShadow.size(), gm->_listItem.size());
    for (auto& s : gm->_listShadow) {
        // Sprites are matched by address, so object and silhouette must share the same sprite and
        // not merely look alike.
        const Sprite* shape = s->getComponent<Image>()->sprite().get();
        int owners = 0;
        for (auto& g : gm->_listItem) {
            const GameObject* pic = g->child(0);
            if (pic && pic->getComponent<Image>()->sprite().get() == shape) ++owners;
        }
        // With no owner a silhouette could not be filled, and with two it would be unclear which
        // object belongs there.
        EXPECT_EQ(owners, 1) << s->name();
        EXPECT_NE(s->child(0), nullptr) << s->name() << " has its landing mark";
    }
}

}  // namespace
