#pragma once
// Lays out the active children of a UI rectangle in a grid by anchors and sizes the rectangle to
// fit them: rows of numberOfItemInRow growing downwards (vertical) or columns of
// numberOfItemInCol growing to the right. Recomputed only when ResetAllItems is called.
// Inactive children are skipped and leave no gap.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

class GridControlSize : public engine::Component {
public:
    bool isVertical = true;
    int32_t numberOfItemInRow = 1, numberOfItemInCol = 1;  // values below 1 count as 1
    float spaceOfRow = 0, spaceOfCol = 0;
    float marginAnchor = 0;
    int32_t topDistance = 0, botDistance = 0, leftDistance = 0, rightDistance = 0;
    float heightItem = 100, widthItem = 100;
    engine::Ref<engine::RectTransform> mainParent;
    bool isConstWidth = false;
    float widthOfContent = 0;
    bool isConstHeigh = false;
    float heighOfContent = 0;
    bool isAlignmentCenter = false;

    void ResetAllItems();
    void SetAnchors(engine::GameObject* obj, int orderNumber);

    // Computed by ResetAllItems.
    float realWidth = 0, realHeigh = 0;
    float anchorsLeft = 0, anchorsTop = 0, anchorsLeftLastRow = 0, anchorsTopLastCol = 0, anchorsSpace = 0;
    int lastRow = 0, lastCol = 0;

private:
    engine::RectTransform* rectTrans();
    engine::Ref<engine::RectTransform> _rectTrans;
};
