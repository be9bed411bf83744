/*
 * Shows a pointing hand when the player has been idle, hides it at the next touch and then waits
 * again. The StartPointer overloads share this cycle: WaitUserNoReact runs the idle timer, its
 * callback shows the pointer and starts IEWaitUserClick, and that callback calls StopPointer and
 * the same StartPointer again. pointerTrans carries the position and mirroring, while imageTrans
 * inside the cycle carries the tapping motion, so the two can be animated apart. Stop ends the
 * whole cycle.
 */
#include "src/interaction/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "src/toolkit/LoadSource.h"

namespace JRB::Tutorial {

using namespace engine;
namespace tw = engine::tween;

Ref<TutorialManager> TutorialManager::_instance;

TutorialManager* TutorialManager::Instance() {
    // Creates the manager on first use and tries again on a later call if that failed, so the
    // result can be null. Current never creates one.
    if (!_instance) Setup();
    return _instance.get();
}

TutorialManager* TutorialManager::Current() { return _instance.get(); }

void TutorialManager::Setup() {
    auto tpl = JRB::Common::LoadSource::LoadObject<TemplateRef>(kTemplateName);
    GameObject* copy = tpl ? tpl->instantiate(nullptr) : nullptr;
    auto* tm = copy ? copy->getComponent<TutorialManager>() : nullptr;
    if (!tm) {
        Log::error(std::string("TutorialManager: template '") + kTemplateName + "' missing or without a manager");
        // A copy without a manager would otherwise stay in the scene, with another added on each
        // further try.
        if (copy) GameObject::destroy(copy);
        return;
    }
    _instance = tm;
    if (auto* canvas = copy->getComponent<Canvas>()) {
        canvas->worldCamera = Camera::main();
        canvas->sortingLayerName = tm->sortingLayer;
        canvas->sortingOrder = tm->orderInLayer;
    }
    if (tm->pointerTrans) tm->pointerTrans->gameObject()->setActive(false);
}

void TutorialManager::onCreate() {
    _sceneListener =
        Runtime::current().scenes().subscribeSceneLoaded(this, [this](const std::string& s) { Event_sceneLoaded(s); });
}

void TutorialManager::onDestroy() {
    if (_sceneListener) Runtime::current().scenes().unsubscribeSceneLoaded(_sceneListener);
    _sceneListener = 0;
    // Only the registered manager clears the pointer; destroying another copy must leave it alone.
    if (_instance.get() == this) _instance.reset();
}

void TutorialManager::onStart() { AttachCamera(); }

void TutorialManager::Event_sceneLoaded(const std::string&) { AttachCamera(); }

void TutorialManager::AttachCamera() {
    // Looked up again after each scene load, because the main camera may then be a different one.
    if (auto* canvas = gameObject()->getComponent<Canvas>()) canvas->worldCamera = Camera::main();
}

bool TutorialManager::IsShown() const { return pointerTrans && pointerTrans->gameObject()->activeSelf(); }

bool TutorialManager::CheckUserClick() {
    int n = Input::touchCount();
    // Only the frame in which a touch begins counts, so a finger that is held or dragged does not
    // restart the idle wait.
    for (int i = 0; i < n; ++i)
        if (Input::getTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

void TutorialManager::WaitUserNoReact(std::function<void()> onNoReact) {
    // A new request replaces the pending one, so the latest callback is the one that waits.
    if (waitUserNoReactCorou) stopRoutine(waitUserNoReactCorou);
    waitUserNoReactCorou = startRoutine(IEWaitUserNoReact(std::move(onNoReact)));
}

Routine TutorialManager::IEWaitUserNoReact(std::function<void()> onNoReact) {
    float timer = 0;
    for (;;) {
        if (CheckUserClick()) {
            // A fresh wait from the next frame on, with the timer back at 0. Looping here rather
            // than starting a new routine keeps an end-of-frame start from seeing the same touch.
            co_await WaitEndOfFrame();
            timer = 0;
            co_await nextFrame();
            continue;
        }
        // Unscaled time keeps the idle timer running while the game's time scale is 0. With
        // noReactTime 5, a touch at 4 s sets it back, and the callback comes more than 5 s later.
        timer += Time::unscaledDeltaTime();
        if (timer > noReactTime) {
            if (onNoReact) onNoReact();
            co_return;
        }
        co_await nextFrame();
    }
}

Routine TutorialManager::IEWaitUserClick(std::function<void()> onUserClick) {
    for (;;) {
        if (CheckUserClick()) {
            if (onUserClick) onUserClick();
            co_return;
        }
        co_await nextFrame();
    }
}

Routine TutorialManager::IEFollowTrans(Ref<Transform> target) {
    for (;;) {
        // If the target goes away the pointer stays at its last place. The loop has no end of its
        // own; the touch callback in StartPointer stops it by its handle.
        if (target && pointerTrans) pointerTrans->setPosition(target->position());
        co_await nextFrame();
    }
}

Routine TutorialManager::IEStop() {
    // Waiting for the end of the frame means routines started earlier in the same frame are
    // stopped too, including those of a StartPointer called just after Stop.
    co_await WaitEndOfFrame();
    stopAllRoutines();
    waitUserNoReactCorou = {};
    if (pointerTrans) {
        tw::kill(pointerTrans.get());
        pointerTrans->gameObject()->setActive(false);
    }
    if (imageTrans) tw::kill(imageTrans.get());
}

void TutorialManager::SetupPointer(Vec3 position, bool isRight, bool isAnim) {
    if (!pointerTrans) return;
    pointerTrans->gameObject()->setActive(true);
    pointerTrans->setPosition(position);
    pointerTrans->setLocalScale(isRight ? Vec3{1, 1, 1} : Vec3{-1, 1, 1});
    // An earlier tapping motion is ended first, so two never pull at the image together, and a
    // drag gesture starts with the image at rest.
    if (imageTrans) tw::kill(imageTrans.get());
    if (isAnim) AnimPointerImage();
}

void TutorialManager::AnimPointerImage() {
    RectTransform* img = imageTrans.get();
    if (!img) return;
    img->setAnchoredPosition(vt);
    // Moves the image from vt to the centre and back, then calls itself, so the motion repeats
    // until the image's tweens are killed. The callbacks fetch the image again because it may be
    // gone by then.
    own(tw::anchorMoveTo(img, Vec2{0, 0}, moveTime))->setEase(tw::Ease::Linear)->setUpdate(true)->onComplete([this] {
        RectTransform* i = imageTrans.get();
        if (!i) return;
        own(tw::anchorMoveTo(i, vt, moveTime))->setEase(tw::Ease::Linear)->setUpdate(true)->onComplete([this] {
            AnimPointerImage();
        });
    });
}

void TutorialManager::MovePointer(Vec3 startPos, Vec3 endPos) {
    RectTransform* p = pointerTrans.get();
    if (!p) return;
    p->setPosition(startPos);
    // Dividing the distance by 2.7 keeps the speed the same for all paths: 5.4 units take 2 s and
    // 2.7 units take 1 s.
    float d = Vec3::distance(startPos, endPos) / 2.7f;
    tw::moveTo(p, endPos, d)->setEase(tw::Ease::Linear)->setLoops(-1, tw::LoopType::Restart);
}

void TutorialManager::StopPointer() {
    if (imageTrans) tw::kill(imageTrans.get());
    if (pointerTrans) {
        tw::kill(pointerTrans.get());
        pointerTrans->gameObject()->setActive(false);
    }
}

void TutorialManager::StartPointer(Vec3 pos, bool isRight) {
    WaitUserNoReact([this, pos, isRight] {
        SetupPointer(pos, isRight, true);
        if (pointerTrans) pointerTrans->setPosition(pos);
        startRoutine(IEWaitUserClick([this, pos, isRight] {
            StopPointer();
            StartPointer(pos, isRight);
        }));
    });
}

void TutorialManager::StartPointer(Transform* target, bool isRight) {
    Ref<Transform> t = target;
    WaitUserNoReact([this, t, isRight] {
        // A target destroyed during the wait ends the cycle here without showing the pointer.
        if (!t) return;
        SetupPointer(t->position(), isRight, true);
        RoutineHandle follow = startRoutine(IEFollowTrans(t));
        startRoutine(IEWaitUserClick([this, t, isRight, follow] {
            stopRoutine(follow);
            StopPointer();
            StartPointer(t.get(), isRight);
        }));
    });
}

void TutorialManager::StartPointer(Vec3 startPos, Vec3 endPos, bool isRight) {
    WaitUserNoReact([this, startPos, endPos, isRight] {
        // The position given here is only a placeholder; MovePointer sets the start of the path
        // right after.
        SetupPointer(transform().position(), isRight, false);
        // A drag is shown with the fingertip on the path, from the thing to pick up to where it goes;
        // the tap motion's rest offset would draw the whole gesture beside both.
        if (imageTrans) imageTrans->setAnchoredPosition(Vec2{0, 0});
        MovePointer(startPos, endPos);
        startRoutine(IEWaitUserClick([this, startPos, endPos, isRight] {
            StopPointer();
            StartPointer(startPos, endPos, isRight);
        }));
    });
}

void TutorialManager::Stop() { startRoutine(IEStop()); }

// Turns the hand upside down when it would reach below the camera's view. The test uses the
// pointer's position, which the flip does not change, so the result does not swing back and forth
// between frames.
void TutorialManager::onLateUpdate() {
    RectTransform* p = pointerTrans.get();
    RectTransform* img = imageTrans.get();
    if (!p || !img || !p->gameObject()->activeInHierarchy()) return;
    Camera* cam = ui::cameraFor(p->gameObject());
    const Vec2 tip = ui::worldToScreen(p->position(), cam);
    // The hand's height on screen, and how far its tap motion takes it beyond that.
    const float h = ui::screenRect(*img, cam).height;
    const float size = std::max(1.0f, img->sizeDelta().y);
    // The ratio h / size turns vt.y from the image's units into screen ones. With h 200, size 100
    // and vt.y -30, reach is 200 + 60 = 260, so a tip at 120 over a bottom of 0 flips the hand.
    const float reach = h + std::fabs(vt.y) * h / size;
    const float bottom = cam ? cam->viewport().y : 0.0f;
    const bool down = tip.y - reach < bottom;
    const Vec3 scale = p->localScale();
    const float y = down ? -1.0f : 1.0f;
    // Only y is changed, because the sign of x holds the left or right mirroring from
    // SetupPointer.
    if (scale.y != y) p->setLocalScale({scale.x, y, scale.z});
}

}  // namespace JRB::Tutorial
