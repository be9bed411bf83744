#pragma once
// Base of the two skeletal players (SkeletonAnimation for scene objects, SkeletonGraphic for the
// canvas). On creation it loads its rig, builds one child object per part (ordered by the rig's
// draw order, before any other child so game-added children draw on top) and then, every frame,
// advances its animation state on scaled time and places the part objects. While enabled and
// playing an animation that will end, it holds the runtime's calm (looping ones are ambient).
// Winding down to rest, a looping animation plays to the end of its cycle and holds that pose
// (a loop's end is its neutral pose); awake again, it loops on from there.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Calm.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class SkeletonPlayer : public Component {
public:
    // Authored before creation.
    std::string skeletonDataAsset;  // relative to an asset root, e.g. "art/characters/<Name>/rig.json"
    std::string initialSkinName = "default";
    bool initialFlipX = false;
    std::string startingAnimation;  // empty: none
    bool startingLoop = true;
    float timeScale = 1;  // the player's own speed, on top of the state's
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Loads the rig and builds the parts; safe to call again (rebuilds). False when the rig is
    // missing or broken (logged): the player then stays empty and every call is a no-op.
    bool initialize();
    // Same with data already in memory (generated figures, tests).
    bool initialize(std::shared_ptr<SkeletonData> data);
    bool valid() const { return skeleton_.valid(); }

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& animationState() { return state_; }
    const SkeletonData* data() const { return skeleton_.data(); }

    // Applies the state and places the parts now (skin changes show without waiting a frame).
    void refresh();
    // Part objects in rig order (null for a missing part).
    GameObject* partObject(const std::string& partName) const;
    // Picture file (assets-relative) that a part currently shows; empty when none.
    std::string partPicture(const std::string& partName) const;
    // Pixels of the rig per local unit of this object.
    virtual float pixelsPerUnit() const = 0;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Gives a part object its picture (an image when the UI layer draws it).
    virtual void showPicture(GameObject* part, const std::string& assetPath, Vec2 size, Vec2 pivot);

private:
    void buildParts();
    void placeParts();
    void listenForStarts();
    Skeleton skeleton_;
    AnimationState state_;
    CalmHold calm_{CalmSource::Animations};
    std::vector<TrackEntry*> settled_;  // looping entries let end their cycle for a rest
    std::vector<Ref<GameObject>> parts_;
    std::vector<std::string> shown_, shownFile_;
};

}  // namespace engine
