/*
 * Drags an image on a canvas with scripted input and measures how far it moved. The drag component
 * listens through an event trigger on the same object and reacts only between Init and
 * RemoveAllListener, while it is draggable. Distances are converted back from world to canvas
 * units, so expected moves can be written as the offsets given to the finger.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"
#include "src/interaction/DragObject.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using JRB::ActionLib::DragObject;

namespace {

class DragObjectTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"drag-object"};
    Canvas* canvas = testing_support::makeCanvas();
    Image* box = testing_support::makeImage("box", canvas->gameObject(), {0, 0}, {200, 200});
    DragObject* drag = nullptr;
    ScriptedInput input;

    void SetUp() override {
        auto* trigger = box->gameObject()->addComponent<EventTrigger>();
        drag = box->gameObject()->addComponent<DragObject>();
        // The component takes its events from this trigger, so it is assigned before a test calls
        // Init.
        drag->eventTrigger = trigger;
        t.frames(1);
    }
    // Drags from a canvas point by an offset in canvas units; returns the box's canvas-space move.
    Vec2 dragBy(Vec2 grab, Vec2 offset) {
        Vec3 before = box->transform().position();
        Vec2 from = testing_support::canvasToScreen(grab), to = testing_support::canvasToScreen(grab + offset);
        input.drag(from, to, 12);
        t.frames(20);
        Vec3 after = box->transform().position();
        // Positions are in world space; dividing by the canvas scale makes the result comparable
        // with the offset passed in.
        float perUnit = canvas->worldScale();
        return {(after.x - before.x) / perUnit, (after.y - before.y) / perUnit};
    }
};

TEST_F(DragObjectTest, KeepsTheGrabPointUnderTheFinger) {
    drag->Init();
    // Inside the box, which reaches 100 units each way. If the box jumped to centre itself on the
    // finger it would move by (370, 90) instead of (300, 150).
    Vec2 grab{70, -60};  // away from the centre
    Vec2 moved = dragBy(grab, {300, 150});
    EXPECT_NEAR(moved.x, 300, 1);
    EXPECT_NEAR(moved.y, 150, 1);
    // The grabbed point is still under the last pointer position.
    Vec2 grabbedNow = ui::worldToScreen(box->transform().position()) +
                      (testing_support::canvasToScreen(grab) - testing_support::canvasToScreen({0, 0}));
    Vec2 finger = testing_support::canvasToScreen(grab + Vec2{300, 150});
    EXPECT_NEAR(grabbedNow.x, finger.x, 1.5f);
    EXPECT_NEAR(grabbedNow.y, finger.y, 1.5f);
    EXPECT_FLOAT_EQ(box->transform().position().z, 0);
}

TEST_F(DragObjectTest, NotDraggableOrNotInitialisedStaysPut) {
    Vec2 moved = dragBy({0, 0}, {300, 0});  // no listeners yet
    EXPECT_NEAR(moved.x, 0, 1e-3);
    drag->Init();
    // The listeners stay registered here, so the flag alone has to hold the box still. As it has
    // not moved, the next drag can grab it at the origin again.
    drag->SetIsDragable(false);
    moved = dragBy({0, 0}, {300, 0});
    EXPECT_NEAR(moved.x, 0, 1e-3);
    drag->SetIsDragable(true);
    moved = dragBy({0, 0}, {300, 0});
    EXPECT_NEAR(moved.x, 300, 1);
}

TEST_F(DragObjectTest, InitTwiceRegistersOnceAndRemoveStopsIt) {
    drag->Init();
    drag->Init();
    // A second listener would handle every drag event twice.
    EXPECT_EQ(drag->EventTrigger()->findEntry(EventTriggerType::PointerDown)->callback.listenerCount(), 1);
    EXPECT_EQ(drag->EventTrigger()->findEntry(EventTriggerType::Drag)->callback.listenerCount(), 1);
    drag->RemoveAllListener();
    EXPECT_FALSE(drag->isInit);
    EXPECT_NEAR(dragBy({0, 0}, {200, 0}).x, 0, 1e-3);
}

}  // namespace
