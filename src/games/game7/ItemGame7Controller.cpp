/*
 * Lets the child drag an object and plays the outcome of the drop. While a drag runs, the canvas
 * group lets raycasts through, so the silhouette under the finger gets the drop; its handler sets
 * _correctItem, and onEndDrag then reads that flag to choose between the endless breathing and the
 * way home. Scale and jump tweens are targeted at the transform and the fade at the picture, so a
 * kill on the transform does not reach the fade.
 */
#include "src/games/game7/ItemGame7Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/common/DragDrop.h"
#include "src/games/game7/Game7Manager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game7 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

Image* ItemGame7Controller::Picture() const {
    GameObject* c = gameObject()->child(0);
    return c ? c->getComponent<Image>() : nullptr;
}

void ItemGame7Controller::onCreate() {
    _rectTransform = gameObject()->rectTransform();
    TakeCanvasGroup();
    _canvas = gameObject()->getComponentInParent<Canvas>(true);
}

void ItemGame7Controller::onBeginDrag(PointerEventData&) {
    Game7Manager* gm = Game7Manager::Instance();
    // A refused drag leaves raycasts and the idle pulse as they were; its end still goes through
    // onEndDrag and counts as a wrong drop.
    if (!gm || !gm->CanDrag() || _correctItem) return;
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    tw::kill(&transform());  // ends the idle pulse
    // Raising the item alone would put it above its own siblings only; the parent goes last too,
    // so the item is also drawn over the neighbouring branches.
    gameObject()->setAsLastSibling();
    if (GameObject* p = gameObject()->parent()) p->setAsLastSibling();
}

void ItemGame7Controller::onDrag(PointerEventData& data) {
    Game7Manager* gm = Game7Manager::Instance();
    if (!gm || !gm->CanDrag() || _correctItem) return;
    Game::Scripts::Common::DragDrop::FollowPointer(transform(), data.position);
}

void ItemGame7Controller::onEndDrag(PointerEventData&) {
    if (_correctItem) {
        // Two separate draws, each below 0.5 s, keep the squash and the fade from running in step,
        // and objects from breathing in unison. Raycasts stay off on this path.
        own(tw::delayedCall(Random::range(0.0f, 0.5f) * 0.999f, [this] { ScaleItem(); }));
        own(tw::delayedCall(Random::range(0.0f, 0.5f) * 0.999f, [this] { FadeItem(); }));
        return;
    }
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    AudioManager::Play_SFX_Wrong();
    FailItem();
}

void ItemGame7Controller::FailItem() {
    // A drag refused before dragging was allowed never ended the idle pulse: end it here, so the
    // flash and the jump home play alone and the object keeps still afterwards either way.
    tw::kill(&transform());
    auto* own = gameObject()->getComponent<Image>();
    Ref<Image> img = own;
    auto seq = sequence();
    seq->setTarget(&transform());
    auto grow = tw::scaleTo(&transform(), _scaleFloat, 0.2f);
    grow->onStart([img] {
        if (img) img->setColor({1, 0, 0, 1});
    });
    seq->append(grow);
    seq->appendInterval(0.1f);
    seq->appendCallback([img] {
        if (img) img->setColor(Color::white());
    });
    seq->append(tw::jumpTo(&transform(), _defaultPos, 1, 1, 0.2f));
}

void ItemGame7Controller::ScaleItem() {
    float s = _scaleFloat;
    auto seq = sequence();
    seq->setTarget(&transform());
    // With the default scale of 1.428571 this goes to about 1.479 by 1.379, and the next step
    // swaps the two; a round lasts 1.5 s.
    seq->append(tw::scaleTo(&transform(), Vec3{s + 0.05f, s - 0.05f, 1}, 0.75f));
    seq->append(tw::scaleTo(&transform(), Vec3{s - 0.05f, s + 0.05f, 1}, 0.75f));
    seq->setLoops(-1, tw::LoopType::Restart);
}

void ItemGame7Controller::FadeItem() {
    Image* pic = Picture();
    if (!pic) return;
    auto seq = sequence();
    seq->setTarget(pic);
    seq->append(engine::tween::fadeTo(pic, 0.6f, 0.75f));
    seq->append(engine::tween::fadeTo(pic, 1, 0.75f));
    seq->setLoops(-1, tw::LoopType::Restart);
}

}  // namespace Game::Scripts::Gameplay::Game7
