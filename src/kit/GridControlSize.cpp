/*
 * Places active children in grid cells and sizes the content rectangle around them. ResetAllItems
 * gathers the children, works out the shared anchor values and then calls SetAnchors once per item
 * in ascending order. SetAnchors reads those stored values, so it gives sensible positions only
 * after ResetAllItems has run for the current children and settings.
 */
#include "src/kit/GridControlSize.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace {
// A fraction over a span of zero (a viewport as wide as the content) is taken as 0.
float over(float a, float b) { return b != 0 ? a / b : 0.0f; }
}  // namespace

engine::RectTransform* GridControlSize::rectTrans() {
    // Looked up on first use and again whenever the stored reference is empty.
    if (!_rectTrans) _rectTrans = rectTransform();
    return _rectTrans.get();
}

void GridControlSize::ResetAllItems() {
    engine::RectTransform* rt = rectTrans();
    engine::RectTransform* viewport = mainParent.get();
    if (!rt || !viewport) {
        engine::Log::warning("GridControlSize on " + gameObject()->name() + ": no viewport to measure against");
        return;
    }
    std::vector<engine::GameObject*> items;
    // Children waiting to be destroyed are skipped too, so they take no cell while they are still
    // attached.
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (auto* c = gameObject()->child(i); c->activeSelf() && !c->destroyRequested()) items.push_back(c);
    int n = int(items.size());
    engine::Rect view = viewport->rect();

    if (isVertical) {
        rt->setPivot({0.5f, 1});
        rt->setAnchors({0, 1}, {1, 1});
        if (n == 0) {
            rt->setSizeDelta({0, 0});
            return;
        }
        realWidth = isConstWidth ? widthOfContent - view.width : widthOfContent;
        int k = std::max(1, numberOfItemInRow);
        if (k < 2) {
            anchorsLeft = 0.5f;
            anchorsSpace = 0;
        } else {
            // With margin 0, a view 400 wide, widthOfContent 0, items 100 wide and 3 per row, the
            // first anchor is 50 / 400 = 0.125 and the step is (1 - 0.25) / 2 = 0.375, giving
            // 0.125, 0.5 and 0.875.
            anchorsLeft = marginAnchor + over(widthItem * 0.5f, view.width - widthOfContent);
            anchorsSpace = (1 - 2 * anchorsLeft) / float(k - 1);
        }
        lastRow = (n - 1) / k;
        // A remainder of 0 means the last row is full. With 8 items in rows of 3, lastRow is 2 and
        // r is 2; at a step of 0.375 the centred row starts at 0.5 - 0.1875 = 0.3125.
        int r = n % k == 0 ? k : n % k;
        anchorsLeftLastRow = r < 2 ? 0.5f : 0.5f - anchorsSpace * float(r - 1) * 0.5f;
    } else {
        rt->setPivot({0, 0.5f});
        rt->setAnchors({0, 0}, {0, 1});
        if (n == 0) {
            rt->setSizeDelta({0, 0});
            return;
        }
        realHeigh = isConstHeigh ? heighOfContent - view.height : heighOfContent;
        int m = std::max(1, numberOfItemInCol);
        if (m < 2) {
            anchorsTop = 0.5f;
            anchorsSpace = 0;
        } else {
            anchorsTop = marginAnchor + over(heightItem * 0.5f, view.height - heighOfContent);
            anchorsSpace = (1 - 2 * anchorsTop) / float(m - 1);
        }
        lastCol = (n - 1) / m;
        int r = n % m == 0 ? m : n % m;
        anchorsTopLastCol = r < 2 ? 0.5f : 0.5f - anchorsSpace * float(r - 1) * 0.5f;
    }
    // Each call resizes the content to end at its own item's row or column, so the highest index
    // must come last.
    for (int i = 0; i < n; ++i) SetAnchors(items[size_t(i)], i);
}

void GridControlSize::SetAnchors(engine::GameObject* obj, int i) {
    engine::RectTransform* rt = rectTrans();
    engine::RectTransform* item = obj ? obj->rectTransform() : nullptr;
    if (!rt) return;
    if (isVertical) {
        int k = std::max(1, numberOfItemInRow);
        int row = i / k;
        // Rows 0 to 2 of height 100 with spacing 10 need 110 * 3 - 10 = 320, plus the top and
        // bottom distances.
        rt->setSizeDelta({realWidth, (heightItem + spaceOfRow) * float(row + 1) - spaceOfRow + float(topDistance) +
                                         float(botDistance)});
        // A null item still resizes the content for that index.
        if (!item) return;
        float x = anchorsSpace * float(i - k * row) +
                  (isAlignmentCenter && row == lastRow ? anchorsLeftLastRow : anchorsLeft);
        item->setAnchors({x, 1}, {x, 1});
        item->setAnchoredPosition(
            {0, -heightItem * 0.5f - (heightItem + spaceOfRow) * float(row) - float(topDistance)});
    } else {
        int m = std::max(1, numberOfItemInCol);
        int col = i / m;
        rt->setSizeDelta(
            {(widthItem + spaceOfCol) * float(col + 1) - spaceOfCol + float(leftDistance) + float(rightDistance),
             realHeigh});
        if (!item) return;
        // Subtracted from 1 because anchors count from the bottom, while the first item of a
        // column belongs at the top.
        float y = 1 - (anchorsSpace * float(i - m * col) +
                       (isAlignmentCenter && col == lastCol ? anchorsTopLastCol : anchorsTop));
        item->setAnchors({0, y}, {0, y});
        item->setAnchoredPosition({(widthItem + spaceOfCol) * float(col) + widthItem * 0.5f + float(leftDistance), 0});
    }
}
