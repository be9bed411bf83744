#pragma once
// Drives one skeletal player on a character: one animation at a time on track 0, timed events,
// start and end notifications, pause, skin and draw order. Timers are routines on a host
// component (this one unless another is given), so disabling the host ends them silently.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace JRB::Animation {

class AnimationSpineController : public engine::Component {
public:
    struct SpineAnim {
        std::string animName;
        std::vector<float> eventTime;  // seconds from the start, ascending
    };

    std::function<void(const std::string&)> OnStartAnim;
    std::function<void(const std::string&, int)> OnEvent;
    std::function<void(const std::string&, bool)> OnEndAnim;  // true: interrupted

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    bool isPause = false;
    bool loop = false;
    engine::RoutineHandle eventAnimCorou, endAnimCorou;
    std::string currentAnim;
    float timeScaleDefault = 1;
    engine::Ref<engine::Component> host;
    bool isInit = false;

    void InitValue(engine::Component* routineHost = nullptr);
    void PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent = false,
                       std::function<void()> onComplete = {});
    void StopCurrentAnimation();
    void SetSkin(const std::string& skin);
    void PauseAnim(bool pause);
    void SetAnimOrder(const std::string& layerName, int sortingOrder);
    void SetAnimOrder(const std::string& layerName);

    // The player's state and skeleton; null before InitValue or without a player.
    engine::AnimationState* AnimationState();
    engine::Skeleton* Skeleton();

    void onDestroy() override;

private:
    engine::SkeletonPlayer* player() const;
    engine::Component* routineHost() const;
    // Counts scaled time of frames in which the animation is not paused.
    engine::Routine WaitEventAnim(std::vector<float> animTime, std::string animName);
    engine::Routine WaitEventEnd(float animTime, std::string animName, std::function<void()> onComplete);
    int _startListener = 0;
};

}  // namespace JRB::Animation
