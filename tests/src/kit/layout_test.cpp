/*
 * Checks where the grid places its items and how large it makes its content, and that AlphaHit
 * sets the image threshold. Each grid test builds a 1000 by 600 viewport with 200 by 100 items,
 * adjusts settings or active flags, calls ResetAllItems and reads the anchors, positions and size.
 * The grid uses normalised anchors across a line and canvas units along the scroll direction, so
 * expected values mix the two.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/kit/AlphaHit.h"
#include "src/kit/GridControlSize.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"kit-layout"};
    // Members initialise in declaration order, so the runtime exists before the canvas is created
    // in it.
    GameObject* canvas = testing_support::makeCanvas()->gameObject();
};

class GridTest : public LayoutTest {
protected:
    GridControlSize* grid(int items, bool vertical, int perLine) {
        GameObject* viewport = testing_support::makeRect("viewport", canvas, {1000, 600});
        GameObject* content = testing_support::makeRect("content", viewport, {1000, 600});
        auto* g = content->addComponent<GridControlSize>();
        g->mainParent = viewport->rectTransform();
        g->isVertical = vertical;
        // Both counts get the same value, so one helper serves the vertical and the horizontal
        // layout.
        g->numberOfItemInRow = g->numberOfItemInCol = perLine;
        g->heightItem = 100;
        g->widthItem = 200;
        g->spaceOfRow = g->spaceOfCol = 10;
        g->topDistance = 5;
        g->botDistance = 7;
        g->leftDistance = 3;
        g->rightDistance = 4;
        for (int i = 0; i < items; ++i) testing_support::makeRect("item", content, {200, 100});
        return g;
    }
    static float anchorX(GameObject* g) { return g->rectTransform()->anchorMin().x; }
};

TEST_F(GridTest, SevenItemsThreePerRowCentredLastRow) {
    GridControlSize* g = grid(7, true, 3);
    g->isAlignmentCenter = true;
    g->ResetAllItems();
    GameObject* content = g->gameObject();
    // widthOfContent 0: anchorsLeft = 100 / 1000, spacing (1 - 0.2) / 2.
    const std::vector<float> xs = {0.1f, 0.5f, 0.9f, 0.1f, 0.5f, 0.9f, 0.5f};
    // Each y is minus the sum of the top margin 5, half an item 50 and 110 per row: -55, -165,
    // -275. The seventh item is alone in its row, so centring puts it at 0.5.
    const std::vector<float> ys = {-55, -55, -55, -165, -165, -165, -275};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(anchorX(content->child(i)), xs[size_t(i)], 1e-5) << i;
        EXPECT_NEAR(content->child(i)->rectTransform()->anchoredPosition().y, ys[size_t(i)], 1e-4) << i;
    }
    // Rows count from 0: seven items at three per row end in row 2.
    EXPECT_EQ(g->lastRow, 2);
    EXPECT_EQ(content->rectTransform()->pivot(), Vec2(0.5f, 1));
    // Three rows of 110, less the gap after the last, plus margins 5 and 7 give a height of 332.
    EXPECT_EQ(content->rectTransform()->sizeDelta(), Vec2(0, 110 * 3 - 10 + 12));
}

TEST_F(GridTest, OnePerRowCentresEveryItemAndInactiveChildrenLeaveNoGap) {
    GridControlSize* g = grid(3, true, 1);
    GameObject* content = g->gameObject();
    content->child(1)->setActive(false);
    g->ResetAllItems();
    EXPECT_NEAR(anchorX(content->child(0)), 0.5f, 1e-6);
    EXPECT_NEAR(anchorX(content->child(2)), 0.5f, 1e-6);
    EXPECT_NEAR(content->child(2)->rectTransform()->anchoredPosition().y, -165, 1e-4) << "second active item, row 1";
}

TEST_F(GridTest, NoActiveChildGivesZeroSize) {
    GridControlSize* g = grid(2, true, 3);
    for (int i = 0; i < 2; ++i) g->gameObject()->child(i)->setActive(false);
    g->ResetAllItems();
    // With nothing active the size is exactly zero; the margins are not added either.
    EXPECT_EQ(g->gameObject()->rectTransform()->sizeDelta(), Vec2(0, 0));
}

TEST_F(GridTest, HorizontalColumnsGrowToTheRight) {
    GridControlSize* g = grid(5, false, 2);
    g->ResetAllItems();
    GameObject* content = g->gameObject();
    auto* rt = content->rectTransform();
    EXPECT_EQ(rt->pivot(), Vec2(0, 0.5f));
    // Five items at two per column need three columns: 3 * 210 - 10 + 7 = 627.
    EXPECT_EQ(rt->sizeDelta(), Vec2(210 * 3 - 10 + 7, 0));
    // anchorsTop = 50 / 600; column items at 1 - anchorsTop and 1 - (anchorsTop + spacing).
    float top = 50.0f / 600.0f, space = (1 - 2 * top);
    EXPECT_NEAR(content->child(0)->rectTransform()->anchorMin().y, 1 - top, 1e-5);
    // top is about 0.083 and space about 0.833, so the second item sits at 0.083, mirroring the
    // first at 0.917.
    EXPECT_NEAR(content->child(1)->rectTransform()->anchorMin().y, 1 - (top + space), 1e-5);
    // Item 4 opens the third column: two columns of 210, half an item and the left margin make
    // 523.
    EXPECT_NEAR(content->child(4)->rectTransform()->anchoredPosition().x, 210 * 2 + 100 + 3, 1e-4);
}

TEST_F(LayoutTest, AlphaHitSetsTheImageThreshold) {
    GameObject* g = testing_support::makeRect("img", canvas, {10, 10});
    auto* image = g->addComponent<engine::Image>();
    g->addComponent<JRB::Common::AlphaHit>();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);
}

}  // namespace
