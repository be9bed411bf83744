/*
 * Positions a group's children by writing their local positions. Enabling a group registers it
 * with the event system, and disabling it takes it out again. Each arrange() first measures or
 * counts the children, then places them in a second pass through the same filter, so the totals
 * match what is placed. y grows upward, so the vertical and grid variants work down from the top
 * edge.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// The share of the free width that goes to the left of the content: with 40 units free, a centred
// alignment shifts it by 20.
float alignX(ChildAlignment a) {
    switch (a) {
        case ChildAlignment::UpperLeft:
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::LowerLeft:
            return 0;
        case ChildAlignment::UpperCenter:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::LowerCenter:
            return 0.5f;
        default:
            return 1;
    }
}

float alignY(ChildAlignment a) {  // 1 = top
    switch (a) {
        case ChildAlignment::UpperLeft:
        case ChildAlignment::UpperCenter:
        case ChildAlignment::UpperRight:
            return 1;
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::MiddleRight:
            return 0.5f;
        default:
            return 0;
    }
}

// Children that are inactive, marked for destruction or without a RectTransform are passed over
// and take up no slot or spacing. The child count is read once, so f must not add or remove
// children.
template <class F>
void forLaidOutChildren(GameObject* g, bool reverse, F&& f) {
    int n = g->childCount();
    for (int k = 0; k < n; ++k) {
        GameObject* c = g->child(reverse ? n - 1 - k : k);
        if (!c->activeSelf() || c->destroyRequested()) continue;
        if (RectTransform* rt = c->rectTransform()) f(*rt);
    }
}

}  // namespace

void LayoutGroup::onEnable() { Runtime::current().service<EventSystem>().registerLayout(this); }

void LayoutGroup::onDisable() {
    if (auto* es = Runtime::current().findService<EventSystem>()) es->unregisterLayout(this);
}

// Bottom padding moves the origin up because y grows upward; top padding only shortens the height.
Rect LayoutGroup::contentRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    return {r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
            r.height - padding.top - padding.bottom};
}

void LayoutGroup::place(RectTransform& child, Vec2 corner) {
    Rect r = child.rect();  // pivot at the origin
    // r.x and r.y are the offsets from the pivot to the bottom-left corner. A child 100 wide with
    // a centred pivot has r.x = -50, so a corner at 10 needs the position 60. The child's z is
    // kept.
    Vec3 want{corner.x - r.x, corner.y - r.y, child.localPosition().z};
    Vec3 have = child.localPosition();
    // Layout runs again and again, so a child already in place within the tolerance is not written
    // to.
    if (std::fabs(have.x - want.x) > 1e-4f || std::fabs(have.y - want.y) > 1e-4f) child.setLocalPosition(want);
}

void HorizontalLayoutGroup::arrange() {
    if (!rectTransform()) return;
    Rect area = contentRect();
    float total = 0;
    int n = 0;
    forLaidOutChildren(gameObject(), reverseArrangement, [&](RectTransform& c) {
        total += c.rect().width;
        ++n;
    });
    if (n == 0) return;
    total += spacing * float(n - 1);
    // Two children 100 wide with spacing 20 total 220; in an area 300 wide, centring starts them
    // 40 from its left edge. If the total exceeds the width the offset turns negative, and centred
    // content sticks out equally on both sides.
    float x = area.x + (area.width - total) * alignX(childAlignment);
    float ay = alignY(childAlignment);
    forLaidOutChildren(gameObject(), reverseArrangement, [&](RectTransform& c) {
        Rect r = c.rect();
        place(c, {x, area.y + (area.height - r.height) * ay});
        x += r.width + spacing;
    });
}

void VerticalLayoutGroup::arrange() {
    if (!rectTransform()) return;
    Rect area = contentRect();
    float total = 0;
    int n = 0;
    forLaidOutChildren(gameObject(), reverseArrangement, [&](RectTransform& c) {
        total += c.rect().height;
        ++n;
    });
    if (n == 0) return;
    total += spacing * float(n - 1);
    // First child on top.
    float top = area.yMax() - (area.height - total) * (1 - alignY(childAlignment));
    // Upper alignment leaves top at the area's upper edge; lower alignment drops it by all the
    // free height, so the last child ends on the bottom edge.
    float ax = alignX(childAlignment);
    forLaidOutChildren(gameObject(), reverseArrangement, [&](RectTransform& c) {
        Rect r = c.rect();
        // place() takes the bottom-left corner, hence the child's own height is subtracted from
        // top.
        place(c, {area.x + (area.width - r.width) * ax, top - r.height});
        top -= r.height + spacing;
    });
}

void GridLayoutGroup::arrange() {
    if (!rectTransform()) return;
    Rect area = contentRect();
    int n = 0;
    forLaidOutChildren(gameObject(), false, [&](RectTransform&) { ++n; });
    if (n == 0) return;
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need 3 columns. Cells still fill row by row.
        cols = (n + rows - 1) / rows;
    } else {
        float step = cellSize.x + spacing.x;
        // One spacing is added to the width because the last column has no gap after it: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. A step of zero or less
        // falls back to one column instead of dividing by it.
        cols = step > 0 ? std::max(1, int(std::floor((area.width + spacing.x) / step))) : 1;
    }
    // Columns that would stay empty are dropped so the block is aligned by its used width. n is at
    // least 1 here, so cols cannot become zero for the division below.
    cols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    float blockW = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    float blockH = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    float x0 = area.x + (area.width - blockW) * alignX(childAlignment);
    float top = area.yMax() - (area.height - blockH) * (1 - alignY(childAlignment));
    int i = 0;
    forLaidOutChildren(gameObject(), false, [&](RectTransform& c) {
        int col = i % cols, row = i / cols;
        ++i;
        // The resize comes before place(), which reads the child's rectangle to work out its
        // position.
        if (c.rect().size() != cellSize) c.setSize(cellSize);
        place(c,
              {x0 + float(col) * (cellSize.x + spacing.x), top - float(row + 1) * cellSize.y - float(row) * spacing.y});
    });
}

}  // namespace engine
