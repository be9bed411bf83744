#pragma once
// An object of Game7 that comes out of the box. Its first child shows the object's picture; its own
// image is what flashes red on a wrong drop. Dropped on its silhouette it stays there and breathes;
// anywhere else (or dragged before dragging is allowed) it flashes and jumps back to its place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Gameplay::Game7 {

class ItemGame7Controller : public Game::Scripts::Common::DraggableItem<engine::Vec3> {
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    float _scaleFloat = 1.428571f;

    float ScaleFloat() const { return _scaleFloat; }
    void SetScaleFloat(float s) { _scaleFloat = s; }
    // The first child's image: the object's picture.
    engine::Image* Picture() const;

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

    void FailItem();
    void ScaleItem();
    void FadeItem();
};

}  // namespace Game::Scripts::Gameplay::Game7
