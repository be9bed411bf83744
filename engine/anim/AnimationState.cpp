/*
 * Setting an animation replaces the track's entry with a fresh one at time zero; update then
 * advances the entries and apply samples them into the skeleton's poses. Poses are only local
 * values, so the world matrices must be recomputed after apply. Entries point into the rig data,
 * which the state keeps alive.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

float TrackEntry::animationTime() const {
    float d = duration();
    // A zero duration would make fmod return NaN. With duration 2 and trackTime 5, a looping entry
    // samples at 1 and a non-looping one stays at 2.
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const RigAnimation* anim = data_ ? data_->findAnimation(name) : nullptr;
    if (!anim) {
        Log::warning("Animation not found: " + name + (data_ ? " (skeleton " + data_->name() + ")" : std::string()));
        return nullptr;
    }
    if (track < 0) track = 0;
    if (int(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = anim;
    entry->trackIndex = track;
    entry->loop = loop;
    tracks_[track] = std::move(entry);
    TrackEntry* e = tracks_[track].get();
    started_.invoke(*e);
    // A listener may have set another animation on this track, which frees the entry made above,
    // so the track is read again.
    return tracks_[track].get();
}

TrackEntry* AnimationState::current(int track) {
    return (track >= 0 && track < int(tracks_.size())) ? tracks_[track].get() : nullptr;
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::clearTrack(int track) {
    if (track >= 0 && track < int(tracks_.size())) tracks_[track].reset();
}

void AnimationState::update(float dt) {
    for (auto& t : tracks_)
        if (t) t->trackTime += dt * timeScale;
}

bool AnimationState::ending() const {
    for (const auto& t : tracks_)
        if (t && !t->loop && !t->isComplete()) return true;
    return false;
}

// Tracks apply in ascending order, so where two key the same channel the higher track wins.
// Channels without keys keep the pose value they already had.
void AnimationState::apply(Skeleton& skeleton) const {
    auto& poses = skeleton.poses();
    for (auto& t : tracks_) {
        if (!t) continue;
        float at = t->animationTime();
        for (auto& [part, keys] : t->animation->keys) {
            if (part < 0 || part >= int(poses.size())) continue;
            PartPose& p = poses[part];
            if (!keys.rotation.empty()) p.rotation = keys.rotation.sample(at).x;
            if (!keys.offset.empty()) p.offset = keys.offset.sample(at);
            if (!keys.scale.empty()) p.scale = keys.scale.sample(at);
        }
    }
}

}  // namespace engine
