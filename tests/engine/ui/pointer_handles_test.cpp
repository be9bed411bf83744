// The event system keeps a gesture's data from frame to frame. Objects named in it (the pressed
// object, its raycast, the drag owner) are handles: once one dies, a handler reading it gets null.
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using testing_support::canvasToScreen;
using testing_support::EventLog;
using testing_support::makeCanvas;
using testing_support::makeImage;
using testing_support::RecordingHandler;

namespace {

// The runtime is declared first so that it exists when makeCanvas fills the next member; members
// go in reverse order, so it is also the last to be torn down.
struct PointerHandlesTest : ::testing::Test {
    testing_support::TestRuntime t{"pointer-handles"};
    Canvas* canvas = makeCanvas();
    EventLog log;
    ScriptedInput input;
};

TEST_F(PointerHandlesTest, ThePressedObjectAndItsRaycastReadNullOnceDestroyed) {
    // The finger lands on a knob without handlers; its parent handles the press and the drag.
    Image* panel = makeImage("panel", canvas->gameObject(), {0, 0}, {400, 400});
    auto* handler = panel->gameObject()->addComponent<RecordingHandler>(log);
    Image* knob = makeImage("knob", panel->gameObject(), {0, 0}, {100, 100});

    input.press(canvasToScreen({0, 0}));
    // The second position is enough of a move to start a drag, so one press and one move give
    // exactly the three lines below.
    input.move(canvasToScreen({0, 30}));
    t.frames(3);
    ASSERT_EQ(log.lines, (std::vector<std::string>{"panel:down", "panel:begindrag", "panel:drag"}));
    PointerEventData kept = handler->last;  // a handler may keep the data past the frame
    EXPECT_EQ(kept.pointerPressRaycast.gameObject, knob->gameObject());
    EXPECT_EQ(kept.pointerPressRaycast.graphic, knob);
    EXPECT_EQ(kept.rawPointerPress, knob->gameObject());

    GameObject::destroy(knob->gameObject());
    t.frames(2);
    // kept is the test's own copy, which the event system cannot reach. Its fields turn null
    // because each handle notices the death of its object.
    EXPECT_FALSE(kept.pointerPressRaycast.gameObject);
    EXPECT_FALSE(kept.pointerPressRaycast.graphic);
    EXPECT_FALSE(kept.rawPointerPress);
    EXPECT_FALSE(kept.pointerPressRaycast.isValid());

    // The knob took neither press nor drag, so its death must not end the gesture: the panel still
    // gets this move and later the end of the drag.
    input.move(canvasToScreen({0, 60}));
    t.frames(2);
    ASSERT_EQ(log.lines.back(), "panel:drag");
    const PointerEventData& d = handler->last;
    EXPECT_FALSE(d.pointerPressRaycast.gameObject) << "the next frame's event holds no freed object";
    EXPECT_FALSE(d.pointerPressRaycast.graphic);
    EXPECT_FALSE(d.rawPointerPress);
    EXPECT_EQ(d.pointerPress, panel->gameObject());
    EXPECT_EQ(d.pointerDrag, panel->gameObject());
    EXPECT_EQ(d.pointerCurrentRaycast.gameObject, panel->gameObject()) << "the panel is what lies under it now";

    input.release(canvasToScreen({0, 60}));
    t.frames(2);
    EXPECT_EQ(log.lines.back(), "panel:enddrag");
}

TEST_F(PointerHandlesTest, AGestureWhoseDragOwnerDiedEndsQuietly) {
    Image* target = makeImage("target", canvas->gameObject(), {300, 0}, {200, 200});
    auto* drop = target->gameObject()->addComponent<RecordingHandler>(log);
    Image* item = makeImage("item", canvas->gameObject(), {-300, 0});
    auto* dragged = item->gameObject()->addComponent<RecordingHandler>(log);
    input.press(canvasToScreen({-300, 0}));
    input.move(canvasToScreen({-250, 0}));
    t.frames(3);
    // Copied while the item lives, since dragged dies with its object and must not be read after
    // the destroy.
    PointerEventData kept = dragged->last;
    ASSERT_EQ(kept.pointerDrag, item->gameObject());

    GameObject::destroy(item->gameObject());
    t.frames(1);
    EXPECT_FALSE(kept.pointerDrag);
    EXPECT_FALSE(kept.pointerPress);
    log.clear();
    // With a live item, letting go over the target would be a drop. The log was cleared after the
    // death, so any line in it now would come from this move or release.
    input.move(canvasToScreen({300, 0}));
    input.release(canvasToScreen({300, 0}));
    t.frames(3);
    EXPECT_TRUE(log.lines.empty()) << "no drop of a dead item, no events to it";
    // No event reached the target, so its last data has never held a drag owner.
    EXPECT_FALSE(drop->last.pointerDrag);
}

}  // namespace
