#pragma once
// Simple layout groups: on each layout pass (before hit testing and before drawing, once per frame
// at least) an enabled group places its active children inside its rectangle, minus padding, in
// sibling order, aligned by childAlignment. Children keep their own sizes (a grid gives them its
// cell size). A disabled group leaves its children where they are.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

using ChildAlignment = TextAlign;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Places the children now.
    virtual void arrange() = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Moves a child so that its rectangle's bottom-left corner is at `corner` (parent's rect space).
    static void place(RectTransform& child, Vec2 corner);
    Rect contentRect() const;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool reverseArrangement = false;
    void arrange() override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool reverseArrangement = false;
    void arrange() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void arrange() override;
};

}  // namespace engine
