/*
 * Checks how KeepRatio sizes a picture against a reference rectangle while keeping the picture's
 * proportions. The fixture supplies a runtime and a root canvas; each test builds a reference and
 * a picture object under it, sets the component's fields and reads the resulting rectangle.
 * Resizing is triggered both by direct Resize calls and by running a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/toolkit/KeepRatio.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using engine::GameObject;
using engine::Vec2;
using JRB::Common::KeepRatio;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    static GameObject* ui(const char* name, GameObject* parent, Vec2 size) {
        return testing_support::makeRect(name, parent, size);
    }
    testing_support::TestRuntime t{"layout"};
    // Declared after t on purpose of order: members are initialised top to bottom, so the runtime
    // exists when the canvas is created.
    GameObject* canvas = engine::Canvas::createRoot("Canvas")->gameObject();
};

TEST_F(LayoutTest, KeepRatioModes) {
    struct Case {
        KeepRatio::Mode mode;
        Vec2 reference, picture, expected;
    };
    using M = KeepRatio::Mode;
    // FullObject takes the smaller scale and FullSample the larger. For a 200 x 100 picture in 100
    // x 100 the scales are 0.5 and 1, giving 100 x 50 and 200 x 100. FullWidth uses 300 / 100 = 3,
    // and FullHeight 100 / 50 = 2.
    const std::vector<Case> cases = {
        {M::FullObject, {100, 100}, {200, 100}, {100, 50}}, {M::FullSample, {100, 100}, {200, 100}, {200, 100}},
        {M::FullObject, {100, 100}, {100, 200}, {50, 100}}, {M::FullSample, {100, 100}, {100, 200}, {100, 200}},
        {M::FullWidth, {300, 100}, {100, 100}, {300, 300}}, {M::FullHeight, {300, 100}, {100, 50}, {200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GameObject* ref = ui("ref", canvas, c.reference);
        GameObject* pic = ui("pic", canvas, {10, 10});
        // Stretching anchors are set first, so the checks for 0.5 prove that Resize itself moves
        // them to the centre.
        pic->rectTransform()->setAnchors({0, 0}, {1, 1});
        auto* k = pic->addComponent<KeepRatio>();
        k->sampleRect = ref->rectTransform();
        k->mode = c.mode;
        k->size = c.picture;
        k->Resize();
        auto* rt = pic->rectTransform();
        EXPECT_EQ(rt->anchorMin(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(rt->anchorMax(), Vec2(0.5f, 0.5f));
        EXPECT_NEAR(rt->rect().width, c.expected.x, 1e-3);
        EXPECT_NEAR(rt->rect().height, c.expected.y, 1e-3);
    }
}

TEST_F(LayoutTest, KeepRatioResizesOnStartAndSurvivesBadData) {
    GameObject* ref = ui("ref", canvas, {100, 100});
    GameObject* pic = ui("pic", canvas, {10, 10});
    auto* k = pic->addComponent<KeepRatio>();
    k->sampleRect = ref->rectTransform();
    k->mode = KeepRatio::Mode::FullObject;
    k->size = {200, 100};
    // No Resize call here: one frame is enough for the component to apply its size.
    t.frames(1);
    EXPECT_NEAR(pic->rectTransform()->rect().height, 50, 1e-3);

    k->size = {0, 100};
    k->Resize();
    EXPECT_NEAR(pic->rectTransform()->rect().height, 50, 1e-3) << "an empty picture size changes nothing";
    // With no reference rectangle the call just has to return without crashing.
    k->sampleRect = nullptr;
    k->Resize();
}

}  // namespace
