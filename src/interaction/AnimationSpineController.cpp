/*
 * Plays one animation at a time on whichever skeletal player the object has and times its events
 * and end with routines of its own. InitValue must come first, since playing and stopping do
 * nothing before it. PlayAnimation interrupts what is running, sets the track and starts the
 * timers, which end in WaitEventEnd or are cut short by StopCurrentAnimation. The current name and
 * the two routine handles are the state these paths share.
 */
#include "src/interaction/AnimationSpineController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace JRB::Animation {

using namespace engine;

namespace {
// Float sums of frame deltas fall a hair short of round targets (120 frames of 1/60 s).
constexpr double kTimeSlack = 1e-5;
}  // namespace

SkeletonPlayer* AnimationSpineController::player() const {
    if (auto* a = skeletonAnimation.get()) return a;
    return skeletonGraphic.get();
}

// Falls back to this component if the host has gone. The cast is needed because starting routines
// takes a non-const component.
Component* AnimationSpineController::routineHost() const {
    Component* h = host.get();
    return h ? h : const_cast<AnimationSpineController*>(this);
}

void AnimationSpineController::InitValue(Component* routineHost) {
    if (isInit) return;
    isInit = true;
    skeletonAnimation = gameObject()->getComponent<SkeletonAnimation>();
    if (!skeletonAnimation) skeletonGraphic = gameObject()->getComponent<SkeletonGraphic>();
    isPause = false;
    if (SkeletonPlayer* p = player()) {
        // Every animation start first returns the skeleton to its setup pose, so bones or slots
        // the new animation does not key keep nothing from the previous one.
        _startListener = p->animationState().addStartListener(this, [this](TrackEntry&) {
            if (SkeletonPlayer* pl = player()) pl->skeleton().setToSetupPose();
        });
    }
    currentAnim.clear();
    host = routineHost ? routineHost : this;
}

void AnimationSpineController::onDestroy() {
    if (SkeletonPlayer* p = player(); p && _startListener) p->animationState().removeStartListener(_startListener);
    _startListener = 0;
}

AnimationState* AnimationSpineController::AnimationState() {
    SkeletonPlayer* p = isInit ? player() : nullptr;
    return p ? &p->animationState() : nullptr;
}

Skeleton* AnimationSpineController::Skeleton() {
    SkeletonPlayer* p = isInit ? player() : nullptr;
    return p ? &p->skeleton() : nullptr;
}

void AnimationSpineController::PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent,
                                             std::function<void()> onComplete) {
    if (!isInit) return;
    // Stopping comes first, so listeners hear the old animation's interrupted end before the new
    // one's start, and old timers cannot fire into the new animation.
    StopCurrentAnimation();
    currentAnim = spineAnim.animName;
    loop = isLoop;
    TrackEntry* entry = nullptr;
    if (SkeletonPlayer* p = player()) entry = p->animationState().setAnimation(0, spineAnim.animName, isLoop);
    if (OnStartAnim) OnStartAnim(spineAnim.animName);
    Component* h = routineHost();
    // The event list is run through once, also for a looping animation. A loop gets no end
    // routine, so it lasts until it is stopped or replaced.
    if (hasEvent) eventAnimCorou = h->startRoutine(WaitEventAnim(spineAnim.eventTime, spineAnim.animName));
    // An unknown animation has no entry (the player warned); it then ends at once like an empty one.
    if (!isLoop)
        endAnimCorou =
            h->startRoutine(WaitEventEnd(entry ? entry->duration() : 0.0f, spineAnim.animName, std::move(onComplete)));
}

// An interrupted animation reports OnEndAnim with true, but its onComplete is dropped along with
// the end routine. With nothing playing, only the tracks are cleared.
void AnimationSpineController::StopCurrentAnimation() {
    if (!isInit) return;
    if (!currentAnim.empty()) {
        Component* h = routineHost();
        if (eventAnimCorou) h->stopRoutine(eventAnimCorou);
        if (endAnimCorou) h->stopRoutine(endAnimCorou);
        eventAnimCorou = {};
        endAnimCorou = {};
        std::string name = currentAnim;
        if (OnEndAnim) OnEndAnim(name, true);
    }
    currentAnim.clear();
    if (SkeletonPlayer* p = player()) p->animationState().clearTracks();
}

void AnimationSpineController::SetSkin(const std::string& skin) {
    SkeletonPlayer* p = player();
    if (!p) return;
    p->skeleton().setSkin(skin);
    // A new skin alone leaves attachments from the old one in the slots; resetting the slots
    // brings in the new skin's.
    p->skeleton().setSlotsToSetupPose();
    p->refresh();
}

void AnimationSpineController::PauseAnim(bool pause) {
    isPause = pause;
    // The player stops through its time scale while isPause stops the timers, so events stay in
    // step with the picture after a pause.
    if (SkeletonPlayer* p = player()) p->animationState().timeScale = pause ? 0.0f : timeScaleDefault;
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName, int sortingOrder) {
    if (SkeletonPlayer* p = player()) {
        p->sortingLayerName = layerName;
        p->sortingOrder = sortingOrder;
    }
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName) {
    if (SkeletonPlayer* p = player()) p->sortingLayerName = layerName;
}

// With times 0.5 and 1.2 the second event comes 0.7 s after the first, because elapsed is never
// reset. Equal times fire in the same frame, and a time of 0 needs no wait.
Routine AnimationSpineController::WaitEventAnim(std::vector<float> animTime, std::string animName) {
    double elapsed = 0;
    for (size_t i = 0; i < animTime.size(); ++i) {
        // Absolute times: waiting each difference in turn without drift.
        while (elapsed + kTimeSlack < animTime[i]) {
            co_await nextFrame();
            if (!isPause) elapsed += Time::deltaTime();
        }
        if (OnEvent) OnEvent(animName, int(i));
    }
}

Routine AnimationSpineController::WaitEventEnd(float animTime, std::string animName, std::function<void()> onComplete) {
    // At least one frame, so a zero-length animation never completes inside PlayAnimation.
    double elapsed = 0;
    do {
        co_await nextFrame();
        if (!isPause) elapsed += Time::deltaTime();
    } while (elapsed + kTimeSlack < animTime);
    // State is cleared before the callbacks, so either of them can start the next animation
    // without this one being reported again as interrupted.
    endAnimCorou = {};
    eventAnimCorou = {};
    currentAnim.clear();
    if (SkeletonPlayer* p = player()) p->animationState().clearTracks();
    if (OnEndAnim) OnEndAnim(animName, false);
    if (onComplete) onComplete();
}

}  // namespace JRB::Animation
