/*
 * Keeps a pose, a picture name and a matrix per part, index for index with the rig's parts, and
 * turns the poses into figure-space matrices. Callers change poses or flip first and then call
 * updateWorldTransform; the matrices stay as they were until then.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
    size_t n = data_ ? data_->parts().size() : 0;
    poses_.resize(n);
    attachments_.resize(n);
    world_.resize(n);
    done_.resize(n);
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& p : poses_) p = PartPose{};
}

void Skeleton::setSlotsToSetupPose() {
    if (!data_) return;
    for (size_t i = 0; i < attachments_.size(); ++i) attachments_[i] = data_->attachment(skin_, int(i));
}

bool Skeleton::setSkin(const std::string& skin) {
    if (!data_) return false;
    if (!data_->hasSkin(skin)) {
        Log::warning("Skeleton " + data_->name() + " has no skin " + skin);
        return false;
    }
    // Only the name changes here; the pictures follow at the next setSlotsToSetupPose.
    skin_ = skin;
    return true;
}

void Skeleton::updateWorldTransform() {
    if (!data_) return;
    const auto& parts = data_->parts();
    std::fill(done_.begin(), done_.end(), 0);
    Affine2D root = flipX_ ? Affine2D::trs({0, 0}, 0, {-1, 1}) : Affine2D{};
    // Parents may come after their children in the file; resolve each chain on demand.
    auto solve = [&](auto& self, int i) -> const Affine2D& {
        // A parent shared by several parts is solved once per pass. The recursion ends because
        // SkeletonData::parse cuts parent loops.
        if (done_[i]) return world_[i];
        const RigPart& part = parts[i];
        const PartPose& pose = poses_[i];
        Affine2D local = Affine2D::trs(part.position + pose.offset, pose.rotation, pose.scale);
        // The parent's matrix goes on the left: with an unrotated, unscaled parent at (5, 20), a
        // child placed at (10, 0) lands at (15, 20).
        world_[i] = (part.parentIndex >= 0 ? self(self, part.parentIndex) : root) * local;
        done_[i] = 1;
        return world_[i];
    };
    for (size_t i = 0; i < parts.size(); ++i) solve(solve, int(i));
}

}  // namespace engine
