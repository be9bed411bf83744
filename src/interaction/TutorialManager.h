#pragma once
// The hand pointer that shows a child where to tap or what to drag, after a while without a touch.
// One per scene, made on first use from the "Tutorial Canvas" template. Every mode waits until no
// touch has begun for noReactTime seconds of real time, shows the pointer until the next touch,
// hides it and waits again, until Stop.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace JRB::Tutorial {

class TutorialManager : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Tutorial Canvas";

    // The live manager; sets one up from the template when there is none (null if that fails).
    static TutorialManager* Instance();
    // Without setting one up (null when none lives).
    static TutorialManager* Current();

    // Authored in the template.
    engine::Ref<engine::RectTransform> pointerTrans;  // pointer root, world-placed; shown/hidden
    engine::Ref<engine::RectTransform> imageTrans;    // the hand, child of the root; tap motion
    engine::Vec2 vt{100, -100};
    float moveTime = 0.5f;
    std::string sortingLayer = "Tutorial";
    int orderInLayer = 0;
    float noReactTime = 5;

    engine::RoutineHandle waitUserNoReactCorou;

    void StartPointer(engine::Vec3 pos, bool isRight);
    void StartPointer(engine::Transform* target, bool isRight);
    void StartPointer(engine::Vec3 startPos, engine::Vec3 endPos, bool isRight);
    void Stop();
    void WaitUserNoReact(std::function<void()> onNoReact);

    // For tests and the bot: the pointer is on screen.
    bool IsShown() const;

    static bool CheckUserClick();
    void AttachCamera();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // Turns the hand to point down from above when, hanging below its fingertip, it would reach
    // past the bottom of the scene (a target near the bottom edge, above a banner).
    void onLateUpdate() override;

private:
    static void Setup();
    void Event_sceneLoaded(const std::string& scene);
    engine::Routine IEWaitUserNoReact(std::function<void()> onNoReact);
    engine::Routine IEWaitUserClick(std::function<void()> onUserClick);
    engine::Routine IEFollowTrans(engine::Ref<engine::Transform> target);
    engine::Routine IEStop();
    void SetupPointer(engine::Vec3 position, bool isRight, bool isAnim);
    void AnimPointerImage();
    void MovePointer(engine::Vec3 startPos, engine::Vec3 endPos);
    void StopPointer();

    static engine::Ref<TutorialManager> _instance;
    int _sceneListener = 0;
};

}  // namespace JRB::Tutorial
