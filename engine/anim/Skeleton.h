#pragma once
// The pose of one figure: each part's animated offset, rotation and scale over its rest placement,
// the picture each part shows (from the current skin) and the resulting figure-space matrices.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct PartPose {
    Vec2 offset{0, 0};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }
    bool valid() const { return data_ != nullptr; }

    void setToSetupPose() {
        setBonesToSetupPose();
        setSlotsToSetupPose();
    }
    void setBonesToSetupPose();
    // Every part shows its picture from the current skin again.
    void setSlotsToSetupPose();
    // Switches skin by name; unknown names log a warning and keep the current skin.
    bool setSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }

    // Mirrors the figure around its origin.
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }

    std::vector<PartPose>& poses() { return poses_; }
    const std::vector<PartPose>& poses() const { return poses_; }
    const std::string& attachment(int part) const { return attachments_[part]; }

    // Recomputes figure-space matrices (pixels, y up, flip applied).
    void updateWorldTransform();
    const Affine2D& world(int part) const { return world_[part]; }

private:
    std::shared_ptr<SkeletonData> data_;
    std::string skin_ = "default";
    bool flipX_ = false;
    std::vector<PartPose> poses_;
    std::vector<std::string> attachments_;
    std::vector<Affine2D> world_;
    std::vector<char> done_;
};

}  // namespace engine
