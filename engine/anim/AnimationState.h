#pragma once
// Named animations on numbered tracks (the game uses track 0). Setting an animation gives a
// track entry that knows the animation's duration; time advances by update(dt) times timeScale.
// Start listeners hear every animation that is set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Multicast.h"

namespace engine {

struct TrackEntry {
    const RigAnimation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float trackTime = 0;
    const std::string& name() const { return animation->name; }
    float duration() const { return animation->duration; }
    // Time within the animation: wraps when looping, holds the last pose otherwise.
    float animationTime() const;
    bool isComplete() const { return trackTime >= duration(); }
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<SkeletonData> data = nullptr) : data_(std::move(data)) {}

    // Unknown names log a warning and change nothing (nullptr).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* current(int track);
    void clearTracks();
    void clearTrack(int track);

    float timeScale = 1;

    using StartListener = std::function<void(TrackEntry&)>;
    // Called when an animation is set on a track; with an owner, only while the owner lives.
    int addStartListener(const Object* owner, StartListener l) { return started_.addListener(owner, std::move(l)); }
    int addStartListener(StartListener l) { return started_.addListener(std::move(l)); }
    void removeStartListener(int id) { started_.removeListener(id); }

    int trackCount() const { return int(tracks_.size()); }
    void update(float dt);
    // Whether a track plays an animation that will end (not looping, not yet complete).
    bool ending() const;
    // Writes the keyed tracks of every current animation into the skeleton's poses.
    void apply(Skeleton& skeleton) const;

private:
    std::shared_ptr<SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    Multicast<TrackEntry&> started_;
};

}  // namespace engine
