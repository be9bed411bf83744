/*
 * Drives whole gestures through the event system and checks which object hears which event, in
 * what order and with what data. Each test builds images under a canvas, queues input in a script
 * or straight in the input state, then runs frames to have it delivered. Handlers write object and
 * event names to one shared log, which is compared with the expected lines, so tests clear it
 * between phases. Other tests look at button clicks, draw order and the way a script finds its
 * targets.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using testing_support::canvasToScreen;
using testing_support::EventLog;
using testing_support::makeCanvas;
using testing_support::makeImage;
using testing_support::RecordingHandler;
using Lines = std::vector<std::string>;
using Target = ScriptedInput::Target;

namespace {

// These words end the log lines, as in "parent:down", so changing one changes what the tests must
// expect. A type without a word of its own is logged as other.
const char* typeName(EventTriggerType t) {
    switch (t) {
        case EventTriggerType::PointerDown:
            return "down";
        case EventTriggerType::PointerUp:
            return "up";
        case EventTriggerType::PointerClick:
            return "click";
        case EventTriggerType::BeginDrag:
            return "begindrag";
        case EventTriggerType::Drag:
            return "drag";
        case EventTriggerType::EndDrag:
            return "enddrag";
        case EventTriggerType::Drop:
            return "drop";
        case EventTriggerType::PointerEnter:
            return "enter";
        case EventTriggerType::PointerExit:
            return "exit";
        default:
            return "other";
    }
}

class RoutingTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"ui-routing"};
    Canvas* canvas = makeCanvas();
    GameObject* root = canvas->gameObject();
    EventLog log;
    ScriptedInput input;

    // Gives the object a listener per listed type that only logs the event. Each call adds another
    // EventTrigger, so a second call on the same object leaves the first one's entries in place.
    EventTrigger* trigger(GameObject* g, std::initializer_list<EventTriggerType> types) {
        auto* tr = g->addComponent<EventTrigger>();
        for (auto type : types)
            tr->addListener(type, [this, g, type](PointerEventData&) { log.add(g, typeName(type)); });
        return tr;
    }
    // Drops a line equal to the one before it, since the number of drag events depends on the
    // steps of the gesture: down, drag, drag, drag becomes down, drag. Equal lines with another
    // between them both stay.
    Lines folded() const {
        Lines out;
        for (auto& l : log.lines)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};

TEST_F(RoutingTest, EventsBubbleToTheNearestHandlerOfTheirOwnType) {
    // parent: trigger for down and drag; child picture: trigger for clicks only.
    Image* parent = makeImage("parent", root, {0, 0}, {300, 300});
    trigger(parent->gameObject(), {EventTriggerType::PointerDown, EventTriggerType::Drag});
    Image* pic = makeImage("picture", parent->gameObject(), {0, 0}, {100, 100});
    trigger(pic->gameObject(), {EventTriggerType::PointerClick});

    input.tap(canvasToScreen({0, 0}));
    t.frames(3);
    // Down goes past the picture to the parent; the click has no match with the press target.
    EXPECT_EQ(folded(), (Lines{"parent:down"}));

    log.clear();
    input.drag(canvasToScreen({0, 0}), canvasToScreen({200, 0}), 5);
    t.frames(10);
    EXPECT_EQ(folded(), (Lines{"parent:down", "parent:drag"})) << "the click-only trigger does not swallow drags";

    // Without a down handler anywhere, the click handler takes the press and the click.
    parent->gameObject()->getComponent<EventTrigger>()->removeEntries(EventTriggerType::PointerDown);
    log.clear();
    input.tap(canvasToScreen({0, 0}));
    t.frames(3);
    EXPECT_EQ(folded(), (Lines{"picture:click"}));

    // An entry without listeners still takes its events.
    auto* tr = pic->gameObject()->getComponent<EventTrigger>();
    // Removing the listener leaves an empty entry behind. Without it the search would climb to the
    // parent, whose own down entry was removed above, and would not end at the picture.
    int id = tr->addListener(EventTriggerType::PointerDown, [](PointerEventData&) {});
    tr->removeListener(EventTriggerType::PointerDown, id);
    EXPECT_EQ(EventSystem::findHandler(pic->gameObject(), EventTriggerType::PointerDown), pic->gameObject());
}

TEST_F(RoutingTest, DragOnAnotherObjectTakesThePressOverSoDownAndUpPairOnce) {
    // A scrolling strip's slot handles down and up; the item in it handles the drag.
    Image* slot = makeImage("slot", root, {0, 0}, {300, 300});
    slot->raycastTarget = false;
    trigger(slot->gameObject(), {EventTriggerType::PointerDown, EventTriggerType::PointerUp});
    Image* item = makeImage("item", slot->gameObject(), {0, 0}, {100, 100});
    item->gameObject()->addComponent<CanvasGroup>();
    trigger(item->gameObject(), {EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag});

    // Press and drag have different owners here. The slot gets its up as the item's drag begins,
    // and letting go later must not send it a second one.
    input.drag(Target::of(item->gameObject()), canvasToScreen({600, 0}), 6);
    t.frames(10);
    EXPECT_EQ(folded(), (Lines{"slot:down", "slot:up", "item:begindrag", "item:drag", "item:enddrag"}));

    // The same object pressing and dragging gets its up on release, after the drags.
    log.clear();
    trigger(slot->gameObject(), {EventTriggerType::Drag});
    // The press at 120, 120 lies outside the 100-unit item, which reaches 50 from the centre, but
    // inside the 300-unit slot, which reaches 150. The slot must therefore be hittable itself.
    slot->raycastTarget = true;
    input.drag(canvasToScreen({120, 120}), canvasToScreen({600, 0}), 6);
    t.frames(10);
    EXPECT_EQ(folded(), (Lines{"slot:down", "slot:drag", "slot:up"}));
}

TEST_F(RoutingTest, EventDataCarriesPositionsDeltaAndTheDraggedObject) {
    Image* target = makeImage("target", root, {300, 0}, {200, 200});
    auto* rec = target->gameObject()->addComponent<RecordingHandler>(log);
    Image* item = makeImage("item", root, {-300, 0});
    item->gameObject()->addComponent<CanvasGroup>()->blocksRaycasts = false;
    std::vector<Vec2> deltas;
    Vec2 press;
    auto* tr = item->gameObject()->addComponent<EventTrigger>();
    tr->addListener(EventTriggerType::Drag, [&](PointerEventData& d) {
        deltas.push_back(d.delta);
        press = d.pressPosition;
        EXPECT_EQ(d.pointerDrag, item->gameObject());
        EXPECT_TRUE(d.dragging);
    });
    // Hits are off on the item from the start, so press on the target's neighbour: the item must
    // still be pressable. Turn them on for the press, off once the drag starts.
    item->gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = true;
    // Switching hits off in mid-gesture must not cost the item its drag: all four drag events are
    // still counted below.
    tr->addListener(EventTriggerType::BeginDrag, [&](PointerEventData&) {
        item->gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = false;
    });
    tr->addListener(EventTriggerType::EndDrag, [](PointerEventData&) {});

    Vec2 from = canvasToScreen({-300, 0}), to = canvasToScreen({300, 0});
    input.drag(from, to, 4);
    t.frames(8);
    // Four steps give four drags, the first one coming with the start of the drag. The count is
    // asserted first because the loop would pass on an empty list.
    ASSERT_EQ(deltas.size(), 4u);
    for (Vec2 d : deltas) EXPECT_NEAR(d.x, (to.x - from.x) / 4, 1e-3f);
    EXPECT_EQ(press, from);
    EXPECT_EQ(rec->lastDropped, "item");
    EXPECT_EQ(rec->last.pointerCurrentRaycast.gameObject, target->gameObject());
    EXPECT_EQ(rec->last.position, to);
}

TEST_F(RoutingTest, EachTouchHasItsOwnGestureUnlessMultiTouchIsOff) {
    Image* a = makeImage("a", root, {-400, 0});
    Image* b = makeImage("b", root, {400, 0});
    for (Image* i : {a, b})
        trigger(i->gameObject(), {EventTriggerType::PointerDown, EventTriggerType::BeginDrag, EventTriggerType::Drag,
                                  EventTriggerType::EndDrag, EventTriggerType::PointerClick});
    // Two fingers at once, in the same frames.
    auto& q = Runtime::current().inputState();
    Vec2 pa = canvasToScreen({-400, 0}), pb = canvasToScreen({400, 0});
    q.push({InputEventType::PointerDown, 0, pa});
    q.push({InputEventType::PointerDown, 1, pb});
    t.frames(1);
    // Finger 1 starts to drag while finger 0 lets go in the same frame. Events are handled in
    // queue order, so b's drag lines come before a's click.
    q.push({InputEventType::PointerMove, 1, pb + Vec2{0, 100}});
    q.push({InputEventType::PointerUp, 0, pa});
    t.frames(1);
    q.push({InputEventType::PointerUp, 1, pb + Vec2{0, 100}});
    t.frames(1);
    EXPECT_EQ(log.lines, (Lines{"a:down", "b:down", "b:begindrag", "b:drag", "a:click", "b:enddrag"}));

    log.clear();
    Input::setMultiTouchEnabled(false);
    // Finger 1 taps first and is up again before finger 0 comes down, so its silence shows that it
    // is ignored for its number and not for coming second.
    q.push({InputEventType::PointerDown, 1, pb});
    q.push({InputEventType::PointerUp, 1, pb});
    q.push({InputEventType::PointerDown, 0, pa});
    q.push({InputEventType::PointerUp, 0, pa});
    t.frames(1);
    EXPECT_EQ(log.lines, (Lines{"a:down", "a:click"}));
}

TEST_F(RoutingTest, AFingerEntersAndLeavesWhatItSlidesOver) {
    Image* panel = makeImage("panel", root, {0, 0}, {800, 300});
    trigger(panel->gameObject(), {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    Image* left = makeImage("left", panel->gameObject(), {-200, 0});
    Image* right = makeImage("right", panel->gameObject(), {200, 0});
    for (Image* i : {left, right})
        trigger(i->gameObject(), {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    // Both children lie in the panel, so going from left to right never leaves it. The last point
    // is 500 above the centre, past the panel's reach of 150, and there both right and panel are
    // left.
    input.drag({canvasToScreen({-200, 0}), canvasToScreen({200, 0}), canvasToScreen({200, 500})}, 2);
    t.frames(6);
    // Enter and exit both run from the child up to its parent.
    EXPECT_EQ(log.lines, (Lines{"left:enter", "panel:enter", "left:exit", "right:enter", "right:exit", "panel:exit"}));
}

TEST_F(RoutingTest, ButtonsClickOnlyWhileInteractableThroughTheirGroups) {
    Image* panel = makeImage("panel", root, {0, 0}, {600, 600});
    panel->raycastTarget = false;
    auto* group = panel->gameObject()->addComponent<CanvasGroup>();
    Image* img = makeImage("GAME1", panel->gameObject(), {0, 0}, {200, 100});
    auto* button = img->gameObject()->addComponent<Button>();
    Lines clicks;
    int first = button->onClick.addListener([&] { clicks.push_back("first"); });
    button->onClick.addListener([&] { clicks.push_back("second"); });

    struct Case {
        const char* what;
        bool buttonOn, groupOn;
        Lines expect;
    } cases[] = {
        {"both on", true, true, {"first", "second"}},
        {"button off", false, true, {}},
        {"group off", true, false, {}},
    };
    // A click needs both flags: the group on the parent can switch off a button whose own flag is
    // on. The expected list is in the order the listeners were added.
    for (const Case& c : cases) {
        clicks.clear();
        button->interactable = c.buttonOn;
        group->interactable = c.groupOn;
        input.tap(Target::of(img->gameObject()));
        t.frames(3);
        EXPECT_EQ(clicks, c.expect) << c.what;
    }
    // The last case left the group off, which would swallow the taps below.
    button->interactable = true;
    group->interactable = true;
    clicks.clear();
    button->onClick.removeListener(first);
    input.tap(Target::of(img->gameObject()));
    t.frames(3);
    EXPECT_EQ(clicks, (Lines{"second"}));
    clicks.clear();
    button->onClick.removeAllListeners();
    button->onClick.addListener([&] { clicks.push_back("replaced"); });
    input.tap(Target::of(img->gameObject()));
    t.frames(3);
    EXPECT_EQ(clicks, (Lines{"replaced"}));
}

TEST_F(RoutingTest, HandlersMayDestroyOrDeactivateWhatTheGestureHolds) {
    Image* item = makeImage("item", root, {0, 0});
    // Up and end-of-drag are the events a gesture still owes after the item is gone, so these are
    // the ones that log.
    auto* tr = trigger(item->gameObject(), {EventTriggerType::PointerUp, EventTriggerType::EndDrag});
    tr->addListener(EventTriggerType::BeginDrag, [&](PointerEventData&) { item->gameObject()->setActive(false); });
    // Should a drag still arrive, this frees the item at once, its trigger included, in the middle
    // of delivering the event.
    tr->addListener(EventTriggerType::Drag,
                    [&](PointerEventData&) { GameObject::destroyImmediate(item->gameObject()); });
    input.drag(canvasToScreen({0, 0}), canvasToScreen({300, 0}), 5);
    t.frames(10);
    EXPECT_EQ(log.lines, Lines{}) << "nothing reaches a deactivated or destroyed object";

    // Again, now with the press target destroyed on pointer down.
    Image* b = makeImage("b", root, {0, 0});
    auto* tb = trigger(b->gameObject(), {EventTriggerType::PointerClick});
    tb->addListener(EventTriggerType::PointerDown, [&](PointerEventData&) { GameObject::destroy(b->gameObject()); });
    input.tap(canvasToScreen({0, 0}));
    t.frames(3);
    EXPECT_EQ(log.lines, Lines{});
}

TEST_F(RoutingTest, ASceneLoadInTheMiddleOfADragEndsItQuietly) {
    t.runtime.scenes().registerScene("Next", [](Scene&) {});
    Image* item = makeImage("item", root, {0, 0});
    auto* tr = trigger(item->gameObject(), {EventTriggerType::BeginDrag, EventTriggerType::EndDrag});
    // Logs without the object's name and asks for the load from inside the handler. The script has
    // six steps, yet one drag is expected: the item goes with its scene before the next step
    // reaches it.
    tr->addListener(EventTriggerType::Drag, [this](PointerEventData&) {
        log.lines.push_back("drag");
        Runtime::current().scenes().loadScene("Next");
    });
    // A persistent canvas keeps taking taps after the load.
    Canvas* overlay = makeCanvas("overlay", 10);
    // Without this the overlay would go with the old scene and the last tap would find nothing to
    // hit.
    t.runtime.scenes().dontDestroyOnLoad(overlay->gameObject());
    Image* retry = makeImage("retry", overlay->gameObject(), {500, 300});
    trigger(retry->gameObject(), {EventTriggerType::PointerClick});

    input.drag(canvasToScreen({0, 0}), canvasToScreen({300, 0}), 6);
    t.frames(10);
    EXPECT_EQ(log.lines, (Lines{"item:begindrag", "drag"}));
    input.tap(canvasToScreen({500, 300}));
    t.frames(3);
    EXPECT_EQ(log.lines.back(), "retry:click");
}

TEST_F(RoutingTest, DrawOrderFollowsLayersOrdersAndSiblings) {
    Canvas* top = makeCanvas("top", 5);
    makeImage("a", root, {0, 0});
    Image* b = makeImage("b", root, {0, 0});
    Image* onTop = makeImage("onTop", top->gameObject(), {0, 0});
    // A nested canvas with its own sorting goes below everything on the root canvas.
    GameObject* nested = GameObject::createUI("nested", b->gameObject());
    auto* nc = nested->addComponent<Canvas>();
    // The nested canvas hangs below b yet sorts on its own: with order -1 its image is drawn
    // before a, although b itself comes after a.
    nc->overrideSorting = true;
    nc->sortingOrder = -1;
    makeImage("inNested", nested, {0, 0});
    // A world sprite on the Background layer draws first; one on "Effect" last.
    GameObject* back = GameObject::create("backSprite");
    auto* sr = back->addComponent<SpriteRenderer>();
    sr->setSprite(Sprite::fromTexture(Texture::fromPixels(1, 1, {255, 255, 255, 255})));
    // Layers count before canvas orders: Background puts this sprite below even the canvas of
    // order -1, and Effect puts the other above the canvas of order 5.
    sr->sortingLayerName = "Background";
    GameObject* fx = GameObject::create("fxSprite");
    auto* fxr = fx->addComponent<SpriteRenderer>();
    fxr->setSprite(sr->sprite());
    fxr->sortingLayerName = "Effect";

    ui::DrawList list;
    ui::collectDrawList(list);
    Lines order;
    for (auto& it : list.items) order.push_back(it.component->gameObject()->name());
    EXPECT_EQ(order, (Lines{"backSprite", "inNested", "a", "b", "onTop", "fxSprite"}));
    // The hit goes to the topmost image, from the canvas of order 5, though the Effect sprite is
    // drawn later still.
    EXPECT_EQ(EventSystem::current().raycastScreen(canvasToScreen({0, 0})).gameObject, onTop->gameObject());

    // Only the order of b and a changes, as siblings within one canvas; the nested canvas under b
    // keeps its place. The same list is filled again and still gives six names, so collecting
    // replaces the old items.
    b->transform().setAsFirstSibling();
    ui::collectDrawList(list);
    order.clear();
    for (auto& it : list.items) order.push_back(it.component->gameObject()->name());
    EXPECT_EQ(order, (Lines{"backSprite", "inNested", "b", "a", "onTop", "fxSprite"}));

    // Flipping mirrors the corners so the texture lands mirrored.
    sr->flipX = true;
    ui::collectDrawList(list);
    EXPECT_GT(list.items[0].corners[0].x, list.items[0].corners[3].x);
}

TEST_F(RoutingTest, ScriptedInputAddressesWorldPointsAndObjects) {
    GameObject* camObj = Camera::main()->gameObject();
    camObj->transform().setPosition({2, 1, -10});  // the canvas follows the camera
    t.frames(1);
    Image* img = makeImage("img", root, {-300, 200}, {100, 100});
    trigger(img->gameObject(), {EventTriggerType::PointerClick});
    Vec2 c = ui::worldCenter(*img->rectTransform());
    // The centre is a world point that already includes the camera's shift, so the tap lands on
    // the image only if the script turns it back through the moved camera.
    input.tap(Target::world({c.x, c.y, 0}));
    t.frames(3);
    EXPECT_EQ(log.lines, (Lines{"img:click"}));
    EXPECT_NEAR(ui::screenCenter(img->gameObject()).x, canvasToScreen({-300, 200}).x, 1e-2f);
    Rect r = ui::screenRect(*img->rectTransform());
    EXPECT_NEAR(r.width, 100, 1e-2f);
    EXPECT_NEAR(canvas->rectTransform()->position().x, 2, 1e-5f);

    // A world canvas stays where it was put.
    Canvas* board = makeCanvas("board");
    board->renderMode = Canvas::RenderMode::WorldSpace;
    board->rectTransform()->setPosition({-3, 0, 0});
    board->rectTransform()->setLocalScale({0.01f, 0.01f, 1});
    t.frames(1);
    EXPECT_NEAR(board->rectTransform()->position().x, -3, 1e-5f);
    EXPECT_FLOAT_EQ(board->rectTransform()->localScale().x, 0.01f);

    // A tap takes two frames: down in the first, up in the second.
    log.clear();
    input.tap(Target::of(img->gameObject()));
    EXPECT_EQ(input.pendingFrames(), 1);
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButton(0));
    // Idle means that the script has handed over all its steps, not that the engine has acted on
    // them: the up still arrives in the next frame.
    EXPECT_TRUE(input.idle());
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(log.lines, (Lines{"img:click"}));

    // Keys: down in one frame, up in the next.
    input.key('r');
    t.frames(1);
    EXPECT_TRUE(Input::getKeyDown('r'));
    t.frames(1);
    EXPECT_FALSE(Input::getKey('r'));

    // A script aimed at an object destroyed meanwhile skips its events with a warning.
    LogCapture logs;
    // The wait keeps the tap in the queue while the image dies, so the target is looked up only
    // after it is gone.
    input.wait(1).tap(Target::of(img->gameObject()));
    GameObject::destroyImmediate(img->gameObject());
    t.frames(4);
    EXPECT_TRUE(logs.contains(LogLevel::Warning, "target object is gone"));
}

}  // namespace
