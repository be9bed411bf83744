/*
 * Plays scripted pointer input into a headless canvas and checks which object is hit and which
 * events it gets, in what order. Two paths are tested: hitAt() asks the event system directly for
 * the object under a canvas point, while the drag, press and tap tests run frames and then read
 * the lines the handlers left in one shared log. Some tests also collect the draw list, to compare
 * what is drawn with what can be hit. Points are in canvas units with the origin at the canvas
 * centre, and are turned into screen positions before use.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenSpace.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using testing_support::canvasToScreen;
using testing_support::EventLog;
using testing_support::makeCanvas;
using testing_support::makeImage;
using testing_support::RecordingHandler;
using Lines = std::vector<std::string>;

namespace {

// Members are built from top to bottom: the runtime must exist before the canvas is made, and root
// is read from the canvas. The log is shared by all handlers of a test, which is what lets a test
// compare the order of events across objects. Input is played out by frames, so call run() with
// enough of them before reading the log.
class EventSystemTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"ui-events"};
    Canvas* canvas = makeCanvas();
    GameObject* root = canvas->gameObject();
    EventLog log;
    ScriptedInput input;

    // Null when nothing that takes hits lies under the point.
    GameObject* hitAt(Vec2 canvasPoint) {
        return EventSystem::current().raycastScreen(canvasToScreen(canvasPoint)).gameObject.get();
    }
    RecordingHandler* record(GameObject* g) { return g->addComponent<RecordingHandler>(log); }
    void run(int frames = 30) { t.frames(frames); }
};

// A drag item with a canvas group whose hits go off while it is dragged, as the mini-games do.
class DragItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragItem(EventLog& log) : log_(log) {}
    // Hits go off first because the item follows the pointer and would otherwise be the topmost
    // hit at the release, hiding the drop target beneath it.
    void onBeginDrag(PointerEventData&) override {
        gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = false;
        log_.add(gameObject(), "begindrag");
    }
    // The centre jumps to the pointer with no grab offset kept, so after a drag the item sits
    // where the finger was released. The depth is kept from the item, as the pointer has none of
    // its own.
    void onDrag(PointerEventData& d) override {
        Vec3 w = Camera::main()->screenToWorldPoint({d.position.x, d.position.y, 0});
        Vec3 p = transform().position();
        transform().setPosition({w.x, w.y, p.z});
    }
    void onEndDrag(PointerEventData&) override {
        // The drop is delivered before this call, so turning hits back on here cannot block it.
        gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = true;
        log_.add(gameObject(), "enddrag");
    }

private:
    EventLog& log_;
};

TEST_F(EventSystemTest, HitTestFollowsNestedAnchorsAndPivots) {
    // A panel stretched over the right half of the canvas, a child anchored to its top-right
    // corner with its pivot at its own top-right, and a grandchild at the child's bottom-left.
    Image* panel = makeImage("panel", root, {0, 0});
    RectTransform* prt = panel->rectTransform();
    prt->setAnchors({0.5f, 0}, {1, 1});
    prt->setSizeDelta({0, 0});
    // The panel covers x [0, 960], so without this the points in it that miss the corner, such as
    // (760, 535), would hit the panel instead of nothing.
    panel->raycastTarget = false;
    Image* corner = makeImage("corner", panel->gameObject(), {-10, -10}, {200, 100});
    corner->rectTransform()->setAnchors({1, 1}, {1, 1});
    corner->rectTransform()->setPivot({1, 1});
    Image* dot = makeImage("dot", corner->gameObject(), {0, 0}, {20, 20});
    dot->rectTransform()->setAnchors({0, 0}, {0, 0});
    dot->rectTransform()->setPivot({0, 0});

    float w = canvas->rectTransform()->rect().width;  // 1920 on a 16:9 screen
    ASSERT_FLOAT_EQ(w, 1920);
    // corner spans x [750, 950], y [430, 530]; dot is its bottom-left 20x20: [750, 770] x [430, 450].
    struct Case {
        Vec2 at;
        const char* expect;
    } cases[] = {
        {{945, 525}, "corner"}, {{800, 480}, "corner"}, {{955, 490}, nullptr}, {{760, 535}, nullptr},
        {{755, 435}, "dot"},    {{765, 445}, "dot"},    {{745, 445}, nullptr}, {{0, 0}, nullptr},
    };
    // The dot lies inside the corner and is expected at (755, 435), where both are under the
    // point: the child wins over its parent.
    for (const Case& c : cases) {
        GameObject* h = hitAt(c.at);
        if (c.expect) {
            ASSERT_NE(h, nullptr) << c.at.x << "," << c.at.y;
            EXPECT_EQ(h->name(), c.expect) << c.at.x << "," << c.at.y;
        } else {
            EXPECT_EQ(h, nullptr) << c.at.x << "," << c.at.y << " hit " << (h ? h->name() : "");
        }
    }
}

TEST_F(EventSystemTest, DragWithHitsOffDropsOnTargetUnderItThenEndsDrag) {
    Image* target = makeImage("target", root, {400, 0}, {200, 200});
    record(target->gameObject());
    // The finger lands on the target's figure, a child without handlers: the drop bubbles up.
    makeImage("figure", target->gameObject(), {0, 0}, {150, 150});
    Image* item = makeImage("item", root, {-400, 0});
    item->gameObject()->addComponent<CanvasGroup>();
    item->gameObject()->addComponent<DragItem>(log);

    // The release at (400, 10) is inside the figure, which spans x [325, 475] and y [-75, 75]. The
    // figure has no handler, so the drop must climb to the target to be logged.
    input.drag(ScriptedInput::Target::of(item->gameObject()), canvasToScreen({400, 10}), 8);
    run();
    EXPECT_EQ(log.lines, (Lines{"item:begindrag", "target:drop", "item:enddrag"}));
    EXPECT_EQ(target->gameObject()->getComponent<RecordingHandler>()->lastDropped, "item");
    // The item followed the finger and blocks hits again.
    EXPECT_NEAR(ui::screenCenter(item->gameObject()).x, canvasToScreen({400, 10}).x, 0.5f);
    EXPECT_TRUE(item->gameObject()->getComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(EventSystemTest, DropOnEmptySpaceReachesNoTarget) {
    Image* target = makeImage("target", root, {400, 0}, {200, 200});
    record(target->gameObject());
    Image* item = makeImage("item", root, {-400, 0});
    item->gameObject()->addComponent<CanvasGroup>();
    item->gameObject()->addComponent<DragItem>(log);

    // The target spans x [300, 500] and y [-100, 100], so (0, 300) misses it. The drag still has
    // to end, or the item would stay with its hits off.
    input.drag(ScriptedInput::Target::of(item->gameObject()), canvasToScreen({0, 300}), 8);
    run();
    EXPECT_EQ(log.lines, (Lines{"item:begindrag", "item:enddrag"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressTargetAndNoDragBegan) {
    // "tap" handles down, up and click only; "drag" handles drags too.
    Image* tap = makeImage("tap", root, {-300, 0}, {200, 200});
    // The trigger gets listeners for three event types and none for drags, unlike the recording
    // handler on the other image, whose lines include the drag events. That difference is what the
    // cases below compare.
    auto* trigger = tap->gameObject()->addComponent<EventTrigger>();
    for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick})
        trigger->addListener(type, [this, type, g = tap->gameObject()](PointerEventData&) {
            log.add(g, type == EventTriggerType::PointerDown ? "down"
                       : type == EventTriggerType::PointerUp ? "up"
                                                             : "click");
        });
    Image* drag = makeImage("drag", root, {300, 0}, {200, 200});
    record(drag->gameObject());

    struct Case {
        const char* what;
        Vec2 press;
        // The wobble case moves 4 units on each axis, about 5.7 in all, and must still count as a
        // tap.
        std::vector<Vec2> path;  // moves, then the release at the last point
        Lines expect;            // repeated drag lines folded into one
    } cases[] = {
        {"tap", {-300, 0}, {{-300, 0}}, {"tap:down", "tap:up", "tap:click"}},
        {"wobble under the threshold", {-300, 0}, {{-296, 4}}, {"tap:down", "tap:up", "tap:click"}},
        {"released elsewhere", {-300, 0}, {{0, 300}}, {"tap:down", "tap:up"}},
        {"no drag handler: away and back still clicks",
         {-300, 0},
         {{-300, 300}, {-300, 0}},
         {"tap:down", "tap:up", "tap:click"}},
        {"drag away and back",
         {300, 0},
         {{300, 300}, {300, 0}},
         {"drag:down", "drag:begindrag", "drag:drag", "drag:up", "drag:drop", "drag:enddrag"}},
        {"drag tap", {300, 0}, {{300, 0}}, {"drag:down", "drag:up", "drag:click"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The press point goes first and the release happens at the last point, so a plain tap is
        // the same point given twice.
        std::vector<ScriptedInput::Target> points{canvasToScreen(c.press)};
        for (Vec2 p : c.path) points.push_back(canvasToScreen(p));
        input.drag(points, 6);
        run(12);
        // The number of drag lines depends on how many frames the move takes, so equal neighbours
        // are merged: down, begindrag, drag, drag, up becomes down, begindrag, drag, up. Lines
        // that are equal but not adjacent stay apart, so a wrong order still shows. In the
        // away-and-back case the object also gets its own drop, since its hits stay on while it is
        // dragged.
        Lines folded;
        for (auto& l : log.lines)
            if (folded.empty() || folded.back() != l) folded.push_back(l);
        EXPECT_EQ(folded, c.expect) << c.what;
    }
}

// A press whose release never came (the window lost it, the object under it went away) is
// finished by the next press, and that next press clicks on its own release.
TEST_F(EventSystemTest, APressAfterALostReleaseClicks) {
    Image* first = makeImage("first", root, {-300, 0}, {200, 200});
    Image* second = makeImage("second", root, {300, 0}, {200, 200});
    record(first->gameObject());
    record(second->gameObject());
    input.press(canvasToScreen({-300, 0}), 0);
    run(2);
    input.press(canvasToScreen({300, 0}), 0);  // no release in between
    run(2);
    input.release(canvasToScreen({300, 0}), 0);
    run(2);
    // The first object gets its overdue up before the second gets its down, and no click, since
    // the pointer is no longer over it.
    EXPECT_EQ(log.lines, (Lines{"first:down", "first:up", "second:down", "second:up", "second:click"}));
}

TEST_F(EventSystemTest, CanvasGroupAlphaAndHitsApplyToChildren) {
    Image* parent = makeImage("parent", root, {0, 0}, {400, 400});
    parent->raycastTarget = false;
    parent->setColor({1, 0, 0, 0.8f});
    auto* group = parent->gameObject()->addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    Image* child = makeImage("child", parent->gameObject(), {0, 0}, {100, 100});
    Image* sibling = makeImage("sibling", root, {300, 0}, {100, 100});

    ui::DrawList list;
    ui::collectDrawList(list);
    // Returns -1 for a graphic that is not listed, which no real alpha can be mistaken for.
    auto alphaOf = [&](Graphic* g) {
        for (auto& it : list.items)
            if (it.graphic == g) return it.color.a;
        return -1.0f;
    };
    // The graphic's own alpha times the group's: 0.8 * 0.5 = 0.4. The child has full alpha of its
    // own, so it gives 1 * 0.5 = 0.5, and the sibling is outside the group.
    EXPECT_FLOAT_EQ(alphaOf(parent), 0.4f);
    EXPECT_FLOAT_EQ(alphaOf(child), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(sibling), 1.0f);

    EXPECT_EQ(hitAt({0, 0}), child->gameObject());
    group->blocksRaycasts = false;
    // The parent takes no hits itself, so once the group turns off the child's there is nothing
    // left at this point.
    EXPECT_EQ(hitAt({0, 0}), nullptr);
    EXPECT_EQ(hitAt({300, 0}), sibling->gameObject());
    ui::collectDrawList(list);
    EXPECT_FLOAT_EQ(alphaOf(child), 0.5f) << "still drawn";

    // A nested group that ignores its parents starts a fresh chain.
    auto* inner = child->gameObject()->addComponent<CanvasGroup>();
    // The outer group still has alpha 0.5 and hits off here, so the child's return to full alpha
    // and to being hit comes from this flag alone.
    inner->ignoreParentGroups = true;
    EXPECT_EQ(hitAt({0, 0}), child->gameObject());
    // alphaOf() returns the first match, so this relies on the list being filled anew: an entry
    // left from the earlier call would answer 0.5.
    ui::collectDrawList(list);
    EXPECT_FLOAT_EQ(alphaOf(child), 1.0f);
}

TEST_F(EventSystemTest, MaskedOutChildIsNeitherHitNorDrawn) {
    Image* area = makeImage("area", root, {0, 0}, {300, 300});
    area->raycastTarget = false;
    area->gameObject()->addComponent<RectMask>();
    Image* inside = makeImage("inside", area->gameObject(), {0, 0}, {100, 100});
    Image* outside = makeImage("outside", area->gameObject(), {400, 0}, {100, 100});
    // The mask spans x [-150, 150] and this image x [100, 200], so its left half shows. It stays
    // in the draw list, but hits count only up to 150: 120 is a hit and 180 is not.
    Image* straddling = makeImage("straddling", area->gameObject(), {150, 0}, {100, 100});

    ui::DrawList list;
    ui::collectDrawList(list);
    auto listed = [&](Graphic* g) {
        for (auto& it : list.items)
            if (it.graphic == g) return true;
        return false;
    };
    EXPECT_TRUE(listed(inside));
    EXPECT_FALSE(listed(outside));
    EXPECT_TRUE(listed(straddling));
    EXPECT_EQ(hitAt({400, 0}), nullptr);
    EXPECT_EQ(hitAt({120, 0}), straddling->gameObject());
    EXPECT_EQ(hitAt({180, 0}), nullptr) << "the part outside the mask";
    EXPECT_EQ(hitAt({0, 0}), inside->gameObject());
}

TEST_F(EventSystemTest, RotatedMirroredAndZeroScaleItemsHitByTheirShape) {
    // Unturned, the bar covers x [-200, 200] and y [-20, 20]. Turned by 45 degrees, (140, 20) is
    // about 113 along it but 85 across, far beyond the half height of 20, though still within the
    // upright box around it, whose half side is about 156. With the mirror and 30 degrees, (-150,
    // -86) is about 173 along and under 1 across, so it hits.
    Image* bar = makeImage("bar", root, {0, 0}, {400, 40});
    struct Case {
        const char* what;
        Vec3 euler, scale;
        Vec2 at;
        bool hit;
    } cases[] = {
        {"plain, along", {}, {1, 1, 1}, {180, 0}, true},
        {"plain, across", {}, {1, 1, 1}, {0, 180}, false},
        {"turned 90, across", {0, 0, 90}, {1, 1, 1}, {0, 180}, true},
        {"turned 90, along", {0, 0, 90}, {1, 1, 1}, {180, 0}, false},
        {"turned 45, diagonal", {0, 0, 45}, {1, 1, 1}, {100, 100}, true},
        {"turned 45, corner of bounds", {0, 0, 45}, {1, 1, 1}, {140, 20}, false},
        {"mirrored", {}, {-1, 1, 1}, {-180, 0}, true},
        {"mirrored and turned", {0, 0, 30}, {-1, 1, 1}, {-150, -86}, true},
        {"scale 0", {}, {0, 0, 1}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        bar->rectTransform()->setLocalEulerAngles(c.euler);
        bar->rectTransform()->setLocalScale(c.scale);
        // Comparing with the bar turns a null result into a plain miss, which suits the zero-scale
        // case, where the bar has no area to hit.
        EXPECT_EQ(hitAt(c.at) == bar->gameObject(), c.hit) << c.what;
    }
}

TEST_F(EventSystemTest, ClicksArriveAtTimeScaleZero) {
    Image* img = makeImage("play", root, {0, 0}, {200, 100});
    auto* button = img->gameObject()->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    // Time is frozen before the tap starts, so the whole way from press to click has to work
    // without scaled time, as in a paused game.
    Time::setTimeScale(0);
    input.tap(ScriptedInput::Target::of(img->gameObject()));
    run(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
