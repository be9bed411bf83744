/*
 * Plays Game1 through scripted taps on a headless runtime and checks what its manager then
 * reports: picks counted, pairs scored, items left on the line, sounds started, looks and
 * positions. The fixture swaps the manager's item list for five known pairs and returns once the
 * first batch takes taps. From there the tests look items up on the line, tap their pictures and
 * step the clock, so every wait is in game time. Tests that go on past a pair must wait for taps
 * to reopen, because a right pair closes them while it is thrown. The last test reads the authored
 * template instead of playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"
#include "src/games/game1/Game1Manager.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game1;
using Game::Scripts::Manager::All::ItemColor;
using Game::Scripts::Manager::All::ItemType;
using games_test::runUntil;

namespace {

// Holds the lookups and the tap that the tests share. Items are looked up afresh from the
// manager's active list, so a result counts for the batch now on the line and should not be kept
// for the next one.
class Game1Test : public games_test::GameFixture<Game1Manager> {
protected:
    // The seed fixes the game's random draws, so a run repeats. The tests still look items up by
    // kind and colour and do not rely on where the draw put them.
    Game1Test() : GameFixture("game1", "GAME1", 7) {}
    // Five known pairs, so every kind of wrong pair is on the line.
    void Ready() override {
        gm->_items.clear();
        // The names are built as prefix, kind with colour, then side, for example "Game1 item
        // socks_red R" and "Game1 item socks_red L": five pairs, ten entries. They must match
        // template names exactly.
        for (const char* p : {"socks_red", "socks_blue", "hat_red", "hat_yellow", "gloves_yellow"})
            for (const char* side : {" R", " L"})
                gm->_items.push_back(TemplateRef{std::string("Game1 item ") + p + side});
        ASSERT_TRUE(waitForTaps());
    }
    // All three conditions are needed: the pop-up has finished, taps are open, and the line holds
    // items. Without the last one a test could go on between two batches and find nothing to tap.
    // Returns false when the limit in game seconds runs out.
    bool waitForTaps(double limit = 30) {
        return runUntil(
            t, [&] { return gm->IsBatchShown() && gm->IsClick() && !gm->ActiveItem().empty(); }, limit);
    }
    // Returns the first item on the line with this kind and colour, or null. Entries that carry no
    // item controller are skipped, and so is `except`, which lets a caller ask for the second half
    // of a pair.
    ItemGame1Controller* find(ItemType type, ItemColor colour, const ItemGame1Controller* except = nullptr) {
        for (auto& g : gm->ActiveItem())
            if (auto* it = Game1Manager::Item(g.get());
                it && it != except && it->ItemType() == type && it->ItemColor() == colour)
                return it;
        return nullptr;
    }
    // Passes the item itself as the exception; without that the search could hand back the very
    // item it was asked about.
    ItemGame1Controller* partnerOf(const ItemGame1Controller* a) { return find(a->ItemType(), a->ItemColor(), a); }
    // Aims at the item's picture, not its root object, and runs three frames (0.05 s) so that
    // callers can read the outcome at once. Timed checks have to count those frames in.
    void tap(ItemGame1Controller* item) {
        input.tap(ScriptedInput::Target::of(item->Picture()));
        t.frames(3);
    }
    // A matching pair still on the line (the first found).
    std::pair<ItemGame1Controller*, ItemGame1Controller*> anyPair() {
        for (auto& g : gm->ActiveItem())
            if (auto* a = Game1Manager::Item(g.get()))
                if (auto* b = partnerOf(a)) return {a, b};
        // Reached when no two items left on the line match, an empty line included. Callers test
        // both pointers before they tap.
        return {nullptr, nullptr};
    }
};

// Runs one attempt per table row on the same line of items. The right pair comes last because it
// takes two items away, while the wrong ones leave the line as it was.
TEST_F(Game1Test, APairNeedsTheSameKindAndTheSameColour) {
    struct Case {
        const char* what;
        ItemType t1;
        ItemColor c1;
        ItemType t2;
        ItemColor c2;
        bool right;
    };
    const Case cases[] = {
        {"same kind, other colour", ItemType::Tat, ItemColor::Red, ItemType::Tat, ItemColor::Blue, false},
        // The first pick differs from the last attempt's, which stays recorded and ignores taps.
        {"other kind, same colour", ItemType::Mu, ItemColor::Red, ItemType::Tat, ItemColor::Red, false},
        {"same kind and colour", ItemType::Tat, ItemColor::Red, ItemType::Tat, ItemColor::Red, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(waitForTaps()) << c.what;
        ItemGame1Controller* a = find(c.t1, c.c1);
        // In the last row both halves ask for the same kind and colour, so `a` is excluded to make
        // `b` its partner and not the same item again.
        ItemGame1Controller* b = find(c.t2, c.c2, a);
        ASSERT_TRUE(a && b) << c.what;
        // Score and line size are noted before each attempt and compared as differences, so a row
        // does not depend on what earlier rows did.
        int correct = gm->CountCorrect();
        size_t onLine = gm->ActiveItem().size();
        // Sounds of the previous row would otherwise satisfy or break this row's checks.
        sounds.clear();
        tap(a);
        EXPECT_EQ(gm->CountItemClick(), 1) << c.what;
        EXPECT_TRUE(sounds.has("Popup")) << c.what;
        tap(b);
        // The second pick closes the attempt at once, right or wrong, and the counter is back at
        // zero within the tap's own frames.
        EXPECT_EQ(gm->CountItemClick(), 0) << c.what;
        EXPECT_EQ(gm->CountCorrect(), correct + (c.right ? 1 : 0)) << c.what;
        EXPECT_EQ(sounds.has("True"), c.right) << c.what;
        EXPECT_EQ(sounds.has("WrongItem"), !c.right) << c.what;
        EXPECT_EQ(gm->IsClick(), !c.right) << c.what << ": taps close only for a right pair";
        if (!c.right) {
            // Brackets the flash: with the tap's 0.05 s, the picture is still red about 0.35 s
            // after the second pick and white again by about 0.55 s.
            auto* pic = a->Picture()->getComponent<Graphic>();
            EXPECT_EQ(pic->color(), Color::red()) << c.what << ": the wrong pair flashes red";
            t.seconds(0.3);
            EXPECT_EQ(pic->color(), Color::red()) << c.what << ": long enough for a child to see";
            t.seconds(0.2);
            EXPECT_EQ(pic->color(), Color::white()) << c.what;
            t.seconds(0.8);  // the shake ends where it began
            EXPECT_EQ(gm->ActiveItem().size(), onLine) << c.what;
        } else {
            // Taps reopen when the throw is over, so this wait is also what makes the line size
            // and the basket's contents ready to check.
            ASSERT_TRUE(runUntil(
                t, [&] { return gm->IsClick(); }, 5))
                << c.what;
            EXPECT_EQ(gm->ActiveItem().size(), onLine - 2) << c.what;
            GameObject* inside = gm->_target->child(0);
            EXPECT_TRUE(a->gameObject()->isChildOf(inside) && b->gameObject()->isChildOf(inside))
                << c.what << ": the pair lands in the basket";
            EXPECT_FALSE(a->ExtraPart()->activeSelf()) << c.what << ": the peg stays on the line";
        }
    }
}

TEST_F(Game1Test, TheManagersSequencesEndWithTheManager) {
    // The throw's callbacks reach into the manager; with the manager gone and the items still
    // there, the throw must stop rather than call into freed memory.
    auto [a, b] = anyPair();
    ASSERT_TRUE(a && b);
    // Held as Ref so that the end of the test can check that both items still exist; the parent
    // check would prove nothing about items that went away with the manager.
    Ref<GameObject> first = a->gameObject(), second = b->gameObject();
    // The line is the items' parent before the throw. Landing in the basket would change it, so an
    // unchanged parent shows that the landing step did not run.
    GameObject* line = first->parent();
    tap(a);
    tap(b);
    // Destroys the manager component, not its game object, so the items stay alive with their
    // throw already under way.
    GameObject::destroy(gm);
    gm = nullptr;
    // Longer than the 1.8 s a throw takes, so a sequence that had survived would have reached its
    // last callback by now.
    t.seconds(3);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), line) << "the callback that drops the pair into the basket never ran";
}

TEST_F(Game1Test, TapsWaitForTheThrowButNotForAWrongPair) {
    // Wrong pair: the next tap counts at once.
    ItemGame1Controller* a = find(ItemType::Tat, ItemColor::Red);
    ItemGame1Controller* wrong = find(ItemType::Mu, ItemColor::Red);
    tap(a);
    tap(wrong);
    ASSERT_EQ(gm->CountItemClick(), 0);
    tap(a);  // still the recorded first pick: ignored
    EXPECT_EQ(gm->CountItemClick(), 0);
    // The second item of the failed attempt is not the recorded first pick, so it is free to open
    // the next attempt.
    tap(wrong);
    EXPECT_EQ(gm->CountItemClick(), 1);
    EXPECT_EQ(gm->SelectItem1(), wrong);
    tap(wrong);  // the same item twice in one attempt
    EXPECT_EQ(gm->CountItemClick(), 1);

    // Right pair: nothing counts until the pair has been thrown.
    tap(partnerOf(wrong));
    ASSERT_FALSE(gm->IsClick());
    ItemGame1Controller* other = find(ItemType::Tat, ItemColor::Blue);
    // One turn lasts 0.35 s, three frames for the tap and 0.3 s of waiting, so `s` keeps pace with
    // the clock. The five taps fall at 0, 0.35, 0.7, 1.05 and 1.4 s, all before the throw ends.
    for (double s = 0; s < 1.5; s += 0.35) {  // the throw ends 1.8 s after the pick
        tap(other);
        EXPECT_EQ(gm->CountItemClick(), 0) << "during the throw, " << s << " s";
        t.seconds(0.3);
    }
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->IsClick(); }, 3));
    // The same item that was refused during the throw is accepted now, so the refused taps left no
    // trace on it.
    tap(other);
    EXPECT_EQ(gm->CountItemClick(), 1);
    EXPECT_EQ(gm->SelectItem1(), other);
}

TEST_F(Game1Test, TheFirstPickStaysPickedUntilTheSecondPick) {
    ItemGame1Controller* a = find(ItemType::Tat, ItemColor::Red);
    ItemGame1Controller* wrong = find(ItemType::Mu, ItemColor::Red);
    ASSERT_TRUE(a && wrong);
    EXPECT_FALSE(a->IsPickedShown());
    tap(a);
    // The steps add up: the checks fall roughly 0.1, 1.6 and 5.6 s after the pick.
    for (double s : {0.1, 1.5, 4.0}) {  // well past the light effect's one second
        t.seconds(s);
        EXPECT_TRUE(a->IsPickedShown()) << s << " s after the pick";
        EXPECT_GT(a->Picture()->transform().localScale().x, 1.1f) << "grown, " << s << " s after the pick";
    }
    float tilt = 0;
    // The sway passes through upright, so a single frame could miss it. The largest lean over one
    // second is taken, with the angle wrapped so that leaning to either side counts by its size.
    for (int f = 0; f < 60; ++f) {
        t.frames(1);
        tilt = std::max(tilt, std::abs(wrapAngle(a->Picture()->transform().localEulerAngles().z)));
    }
    EXPECT_GT(tilt, 5.0f) << "the picked item sways";
    EXPECT_FALSE(wrong->IsPickedShown());
    tap(wrong);
    EXPECT_FLOAT_EQ(a->Picture()->transform().localScale().x, 1) << "the second pick ends the first one's look";
    t.seconds(Game1Manager::kFailRedTime + 0.1);  // past the wrong pair's red rings
    EXPECT_FALSE(a->IsPickedShown());
    EXPECT_FALSE(wrong->IsPickedShown()) << "a second pick is no new pick";
}

TEST_F(Game1Test, AWrongPairShakesWideAndComesBackToItsPlace) {
    ItemGame1Controller* a = find(ItemType::Tat, ItemColor::Red);
    ItemGame1Controller* wrong = find(ItemType::Mu, ItemColor::Red);
    // Taken before any tap, in world space, so that it is the undisturbed place the item has to
    // come back to.
    Vec3 home = wrong->transform().position();
    tap(a);
    tap(wrong);
    for (auto* it : {a, wrong}) {
        ASSERT_TRUE(it->PickedRing()->activeSelf()) << "a red ring round both, seen on red clothes too";
        EXPECT_EQ(it->PickedRing()->getComponent<Graphic>()->color(), Color::red());
    }
    float moved = 0, tilt = 0;
    // Ninety frames are 1.5 s, enough for the whole shake. The peaks prove that it moved and
    // tilted, and the position after the loop proves that it came home.
    for (int f = 0; f < 90; ++f) {
        t.frames(1);
        moved = std::max(moved, Vec3::distance(wrong->transform().position(), home));
        tilt = std::max(tilt, std::abs(wrapAngle(wrong->transform().localEulerAngles().z)));
    }
    EXPECT_GT(moved, 0.15f) << "world units: a shake a child sees";
    EXPECT_FALSE(a->PickedRing()->activeSelf());
    EXPECT_FALSE(wrong->PickedRing()->activeSelf());
    EXPECT_GT(tilt, 5.0f);
    EXPECT_LT(Vec3::distance(wrong->transform().position(), home), 1e-3f);
    EXPECT_EQ(sounds.count("WrongItem"), 1);

    // A tap in the middle of a shake puts the item back on its peg as it becomes the new pick.
    ItemGame1Controller* other = find(ItemType::Tat, ItemColor::Blue);
    ItemGame1Controller* b = find(ItemType::Mu, ItemColor::Yellow);
    tap(other);
    tap(b);
    t.seconds(Game1Manager::kFailRedTime + 0.2);
    // Checks the precondition first: if the item were already at rest, the next tap would prove
    // nothing about cutting a shake short.
    ASSERT_GT(Vec3::distance(b->transform().position(), b->_restPos), 1e-3f) << "shaking";
    tap(b);
    EXPECT_EQ(gm->SelectItem1(), b);
    EXPECT_LT(Vec3::distance(b->transform().position(), b->_restPos), 1e-3f);
    t.seconds(1);
    EXPECT_TRUE(b->IsPickedShown()) << "the new pick keeps its ring when the wrong pair's flash ends";
    EXPECT_EQ(b->PickedRing()->getComponent<Graphic>()->color(), Color::white());
    // This is the item's own rotation, which the shake tilts. The sway of a picked item is on its
    // picture, so it does not disturb this check.
    EXPECT_NEAR(wrapAngle(b->transform().localEulerAngles().z), 0, 1e-3f);
}

TEST_F(Game1Test, AThrownItemInTheBasketTakesNoTaps) {
    auto [a, b] = anyPair();
    ASSERT_TRUE(a && b);
    tap(a);
    tap(b);
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->IsClick(); }, 5));
    // The thrown item still exists as a child of the basket, so it can be aimed at; the tap has to
    // be ignored by the game.
    tap(a);
    EXPECT_EQ(gm->CountItemClick(), 0);
    EXPECT_FALSE(a->IsPickedShown());
}

TEST_F(Game1Test, PraiseOnEverySecondPairHoorayOnTheLastOfABatch) {
    for (int pair = 1; pair <= 5; ++pair) {
        ASSERT_TRUE(waitForTaps(10));
        auto [a, b] = anyPair();
        ASSERT_TRUE(a && b);
        tap(a);
        tap(b);
        // After the fifth pair the line is empty and taps need not reopen, so either condition
        // ends the wait.
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->IsClick() || gm->ActiveItem().empty(); }, 5));
        t.frames(1);
        // The log is not cleared in this test, so the counts run up. Integer division gives 0, 1,
        // 1, 2, 2 for pairs one to five: praise after the second and the fourth.
        EXPECT_EQ(sounds.count("Random"), pair / 2) << "after pair " << pair;
        EXPECT_EQ(sounds.count("Hooray"), pair == 5 ? 1 : 0) << "after pair " << pair;
    }
}

TEST_F(Game1Test, ATapDuringThePopUpShowsTheItemAtFullSize) {
    for (int pair = 0; pair < 5; ++pair) {  // clear the first batch
        ASSERT_TRUE(waitForTaps(10));
        auto [a, b] = anyPair();
        tap(a);
        tap(b);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->IsClick() || gm->ActiveItem().empty(); }, 5));
    }
    ASSERT_TRUE(runUntil(
        t, [&] { return !gm->ActiveItem().empty(); }, 5));
    // Six frames are 0.1 s, early enough for the item to be clearly below its full scale of 0.8,
    // which the next check confirms.
    t.frames(6);  // part-way through the pop-up
    ItemGame1Controller* early = Game1Manager::Item(gm->ActiveItem().front().get());
    ASSERT_LT(std::abs(early->transform().localScale().y), 0.7f);
    tap(early);
    EXPECT_EQ(gm->SelectItem1(), early);
    EXPECT_FLOAT_EQ(early->transform().localScale().y, 0.8f);
    // The horizontal scale is compared by size because its sign may be negative on a mirrored
    // item.
    EXPECT_FLOAT_EQ(std::abs(early->transform().localScale().x), 0.8f);
    // The tap cuts one item's pop-up short, and the batch must still reach its shown state, which
    // waitForTaps and other tests depend on.
    EXPECT_TRUE(runUntil(
        t, [&] { return gm->IsBatchShown(); }, 2))
        << "the batch still counts as shown";
}

TEST_F(Game1Test, ThePointerFollowsTheMissingPartner) {
    auto [a, b] = anyPair();
    ASSERT_TRUE(a && b);
    tap(a);
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    // 5 s until the pointer is asked for, then 5 s without a touch until it shows.
    t.seconds(9.5);
    // Half a second before the pointer is due. The tutorial manager may not exist yet, which
    // counts as not shown, and it is fetched again after the next wait for the same reason.
    EXPECT_TRUE(!tm || !tm->IsShown());
    t.seconds(0.8);
    tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_TRUE(tm && tm->IsShown());
    Vec3 p = tm->pointerTrans->position(), q = b->transform().position();
    EXPECT_NEAR(p.x, q.x, 1e-3);
    EXPECT_NEAR(p.y, q.y, 1e-3);
    tap(b);  // the pick stops the pointer
    t.frames(2);
    EXPECT_FALSE(tm->IsShown());
}

TEST_F(Game1Test, WithoutAPickThePointerShowsAnItemOnTheLine) {
    // Past the ten seconds of idle time with no tap made. Which item is pointed at is left open,
    // so the loop below accepts any item on the line.
    t.seconds(12);
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_TRUE(tm && tm->IsShown());
    bool onItem = false;
    for (auto& g : gm->ActiveItem())
        if (g && Vec3::distance(g->transform().position(), tm->pointerTrans->position()) < 1e-3f) onItem = true;
    EXPECT_TRUE(onItem);
}

TEST_F(Game1Test, AFullRoundByTapsReachesTheFinishMenu) {
    int batches = 0;
    while (!games_test::finishMenuShown()) {
        ASSERT_TRUE(runUntil(
            t,
            [&] {
                return games_test::finishMenuShown() ||
                       (gm->IsClick() && gm->IsBatchShown() && !gm->ActiveItem().empty());
            },
            20));
        if (games_test::finishMenuShown()) break;
        // A full line of ten is seen once per batch, before its first pair goes; later turns find
        // 8, 6, 4 and 2 items. This count is later compared with the score, one point per batch.
        if (gm->ActiveItem().size() == 10) ++batches;
        auto [a, b] = anyPair();
        ASSERT_TRUE(a && b);
        tap(a);
        tap(b);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->IsClick() || !gm->IsBatchShown() || games_test::finishMenuShown(); }, 8));
        // Bounds the outer loop, so a round that keeps dealing batches fails here and does not run
        // forever.
        ASSERT_LT(batches, 10) << "the round never ends";
    }
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    EXPECT_EQ(score->Score(), score->MaxScore());
    EXPECT_EQ(batches, score->MaxScore());
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME2");
    EXPECT_TRUE(sounds.has("AnMung"));
}

TEST_F(Game1Test, ItemsWithoutPartnersEndTheRoundWithAnError) {
    LogCapture log;
    // The batch on the line was drawn before this and stays playable. The new list has two items
    // that differ in kind and one empty reference, so no pair can be made from it.
    gm->_items = {TemplateRef{"Game1 item socks_red R"}, TemplateRef{"Game1 item hat_red L"}, TemplateRef{}};
    // Finish the shown batch; the next draw finds nothing to pair.
    while (!gm->ActiveItem().empty()) {
        ASSERT_TRUE(waitForTaps(10));
        auto [a, b] = anyPair();
        tap(a);
        tap(b);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->IsClick() || gm->ActiveItem().empty(); }, 5));
    }
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    // Raises the goal above the one batch just cleared, so the finish menu cannot come from a
    // completed score and has to come from the failed draw.
    score->SetMaxScore(5);
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 10));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game1Manager"));
}

}  // namespace

#include "content/kit/Kit.h"

namespace {

// The round can only run out of pairs if the template is authored badly: guard what it holds.
TEST(Game1Template, EveryItemHasItsPartnerAndABatchHasFivePairs) {
    testing_support::TestRuntime t{"game1-template"};
    auto* gm = games_test::PrototypeManager<Game1Manager>(t, "Game1");
    ASSERT_NE(gm, nullptr) << "the Game1 template and its manager";
    std::vector<const ItemGame1Controller*> items;
    for (auto& ref : gm->_items) {
        // A reference that names no template, or a template without the item controller, is
        // reported by name here before the pair check uses it.
        const GameObject* p = ref.prototype();
        ASSERT_NE(p, nullptr) << ref.name;
        items.push_back(Game1Manager::Item(p));
        ASSERT_NE(items.back(), nullptr) << ref.name;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        int partners = 0;
        // Counts the other items that match item i and leaves out i itself. A count of 0 means a
        // lone item, and 2 or more means that two pairs would look the same.
        for (size_t j = 0; j < items.size(); ++j)
            if (i != j && items[i]->SameAs(*items[j])) ++partners;
        EXPECT_EQ(partners, 1) << gm->_items[i].name << ": exactly one partner, so no two pairs of a batch look alike";
    }
    EXPECT_GE(items.size(), 10u) << "at least five pairs";
    // Five pairs put ten items on the line at once, and each needs a place of its own.
    EXPECT_GE(gm->_itemSpawnPos.size(), 10u);
    int turns = content::kit::gameTurns("GAME1");
    EXPECT_GE(turns, 1);
    EXPECT_LE(turns, 3) << "a round of one to two minutes";
}

}  // namespace
