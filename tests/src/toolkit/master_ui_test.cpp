/*
 * Checks the Master helpers that work on UI components: event trigger wiring, alpha changes and
 * the search for a parent canvas. Each test builds its own small object tree in the fixture's
 * runtime, calls the helper and reads the result back from the components. Null components and
 * objects outside any canvas are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/toolkit/Master.h"
#include "support/TestRuntime.h"

using engine::EventTriggerType;
using engine::GameObject;
using JRB::Common::Master;

namespace {

class MasterUiTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"master-ui"};
};

TEST_F(MasterUiTest, TriggerWiringKeepsOneEntryPerType) {
    auto* trigger = GameObject::createUI("button")->addComponent<engine::EventTrigger>();
    std::vector<std::string> calls;
    // The returned number identifies this one callback and is what removes it later; the other two
    // callbacks are never removed singly, so their numbers are dropped.
    int a = Master::AddEventTriggerListener(trigger, EventTriggerType::PointerClick,
                                            [&](engine::PointerEventData&) { calls.push_back("a"); });
    Master::AddEventTriggerListener(trigger, EventTriggerType::PointerClick,
                                    [&](engine::PointerEventData&) { calls.push_back("b"); });
    Master::AddEventTriggerListener(trigger, EventTriggerType::Drag,
                                    [&](engine::PointerEventData&) { calls.push_back("drag"); });
    ASSERT_EQ(trigger->triggers().size(), 2u) << "two callbacks of one type share one entry";
    // The event data stays blank, since the callbacks ignore it and only record that they ran, in
    // the order they were added.
    engine::PointerEventData data;
    trigger->invoke(EventTriggerType::PointerClick, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    Master::RemoveEventTriggerListener(trigger, EventTriggerType::PointerClick, a);
    calls.clear();
    trigger->invoke(EventTriggerType::PointerClick, data);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    // The number belongs to a click callback that is already gone, and PointerDown was never
    // registered. The count stays at two: the click entry, still holding b, and the drag entry.
    Master::RemoveEventTriggerListener(trigger, EventTriggerType::PointerDown, a);  // no entry: no change
    EXPECT_EQ(trigger->triggers().size(), 2u);

    // Takes away the whole entry for the type, so handles turns false for clicks while the drag
    // entry is untouched.
    Master::RemoveAllEventTriggerListener(trigger, EventTriggerType::PointerClick);
    EXPECT_FALSE(trigger->handles(EventTriggerType::PointerClick));
    EXPECT_TRUE(trigger->handles(EventTriggerType::Drag));
}

TEST_F(MasterUiTest, ChangeAlphaKeepsTheColour) {
    auto* canvas = engine::Canvas::createRoot("Canvas");
    auto* image = GameObject::createUI("img", canvas->gameObject())->addComponent<engine::Image>();
    auto* text = GameObject::createUI("txt", canvas->gameObject())->addComponent<engine::Text>();
    auto* sprite = GameObject::create("spr")->addComponent<engine::SpriteRenderer>();
    // Red, green and blue all differ, so a swapped or overwritten channel would show in the
    // comparison.
    const engine::Color c{0.2f, 0.4f, 0.6f, 1};
    image->setColor(c);
    text->setColor(c);
    sprite->setColor(c);
    Master::ChangeAlpha(image, 0.25f);
    Master::ChangeAlpha(text, 0.5f);
    Master::ChangeAlpha(sprite, 0);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(text->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(sprite->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    // The cast gives the null pointer a component type, which a bare nullptr lacks. The call has
    // to return without touching anything.
    Master::ChangeAlpha(static_cast<engine::Image*>(nullptr), 1);
}

// Root and Panel both carry a canvas above the image on Leaf. The topmost search must pass Panel
// and go on to Root, while the nearest search stops at Panel.
TEST_F(MasterUiTest, TopmostAndNearestCanvas) {
    auto* root = engine::Canvas::createRoot("Root");
    GameObject* panel = GameObject::createUI("Panel", root->gameObject());
    auto* nested = panel->addComponent<engine::Canvas>();
    GameObject* leaf = GameObject::createUI("Leaf", panel);
    auto* image = leaf->addComponent<engine::Image>();
    EXPECT_EQ(Master::GetTopmostCanvas(image), root);
    EXPECT_EQ(Master::GetNearestCanvas(image), nested);
    EXPECT_EQ(Master::GetNearestCanvas(nested), nested) << "the component's own object comes first";
    // Created without a parent or a canvas, so both searches run out of ancestors.
    auto* loose = GameObject::create("loose")->addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(Master::GetTopmostCanvas(loose), nullptr);
    EXPECT_EQ(Master::GetNearestCanvas(loose), nullptr);
}

}  // namespace
