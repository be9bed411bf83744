/*
 * Shared drag steps that keep no state of their own: BeginDrag turns the item's hit blocking off
 * and SendHome turns it on again. An item moves by one of two ways in between, to the pointer's
 * world point or by the pointer's movement on the canvas.
 */
#include "src/games/common/DragDrop.h"

#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "src/frame/effects/SpawnManager.h"

namespace Game::Scripts::Common::DragDrop {

using namespace engine;
namespace tw = engine::tween;
using Game::Scripts::Manager::GAMEPLAY::SpawnManager;

void BeginDrag(GameObject* item, CanvasGroup* group) {
    if (!item) return;
    if (group) group->blocksRaycasts = false;
    if (auto* sm = SpawnManager::Instance()) sm->DragFx(item);
    item->setAsLastSibling();
}

void FollowPointer(Transform& item, Vec2 screenPosition) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vec3 p = cam->screenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    item.setPosition({p.x, p.y, item.position().z});
}

void MoveByPointerDelta(GameObject* item, Vec2 screenDelta, const Canvas* canvas) {
    RectTransform* rt = item ? item->rectTransform() : nullptr;
    if (!rt) return;
    // With a scale factor of 2, a movement of 10 pixels shifts the item by 5 units; without a
    // canvas or a positive factor, pixels count as units.
    float k = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    rt->setAnchoredPosition(rt->anchoredPosition() + screenDelta * (1.0f / k));
}

void EndDrag() {
    if (auto* sm = SpawnManager::Instance()) sm->ClearAll();
}

void SendHome(GameObject* item, CanvasGroup* group, GameObject* home, float duration, std::function<void()> done) {
    if (!item) return;
    if (group) group->blocksRaycasts = true;
    // With nowhere to jump, done runs before this call returns instead of at the end of a tween.
    if (!home) {
        if (done) done();
        return;
    }
    auto jump = tw::jumpTo(&item->transform(), home->transform().position(), 1, 1, duration);
    jump->setEase(tw::Ease::Linear);
    if (done) jump->onComplete(std::move(done));
}

}  // namespace Game::Scripts::Common::DragDrop
