/*
 * Builds one child object per rig part and moves these objects to follow the playing animation.
 * initialize() replaces skeleton, state and parts together, then refresh() applies the state,
 * computes the matrices and places the parts, in that order because each step reads what the one
 * before wrote. parts_, shown_ and shownFile_ share the rig's part index, whatever the sibling
 * order. Subclasses supply the scale and the pictures through pixelsPerUnit() and showPicture().
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

bool SkeletonPlayer::initialize() {
    auto data = skeletonDataAsset.empty() ? nullptr : SkeletonData::load(skeletonDataAsset);
    if (!data && skeletonDataAsset.empty()) Log::warning("Skeletal player on " + gameObject()->name() + " has no rig");
    return initialize(std::move(data));
}

bool SkeletonPlayer::initialize(std::shared_ptr<SkeletonData> data) {
    // Old part objects are destroyed before their references are cleared; the other way round they
    // would stay as children that nothing here could remove.
    for (auto& p : parts_)
        if (p) GameObject::destroyImmediate(p.get());
    parts_.clear();
    shown_.clear();
    shownFile_.clear();
    if (!data) {
        skeleton_ = Skeleton();
        state_ = AnimationState();
        calm_.set(false);
        return false;
    }
    skeleton_ = Skeleton(data);
    state_ = AnimationState(data);
    calm_.set(false);
    // Registered after state_ is replaced, because the listener belongs to that state object, and
    // before setAnimation() below so the starting animation reaches it.
    listenForStarts();
    if (initialSkinName != "default" && !initialSkinName.empty()) {
        skeleton_.setSkin(initialSkinName);
        skeleton_.setSlotsToSetupPose();
    }
    skeleton_.setFlipX(initialFlipX);
    buildParts();
    if (!startingAnimation.empty()) state_.setAnimation(0, startingAnimation, startingLoop);
    refresh();
    return true;
}

// Code that adds a player at run time sets the rig afterwards and calls initialize() itself.
void SkeletonPlayer::onCreate() {
    if (!skeletonDataAsset.empty()) initialize();
}

void SkeletonPlayer::listenForStarts() {
    // An animation set mid-frame holds the calm at once, so the frame it starts in is paced fully.
    state_.addStartListener(this, [this](TrackEntry&) { calm_.set(isActiveAndEnabled() && state_.ending()); });
}

void SkeletonPlayer::onEnable() { calm_.set(state_.ending()); }

void SkeletonPlayer::onDisable() { calm_.set(false); }

void SkeletonPlayer::onUpdate() {
    if (!skeleton_.valid()) return;
    const Calm& calm = Runtime::current().calm();
    if (calm.resting()) return;
    // While settled_ is empty the scan repeats each frame; once a loop has been caught it is
    // skipped until winding down ends.
    if (calm.windingDown() && settled_.empty()) {
        for (int t = 0; t < state_.trackCount(); ++t) {
            TrackEntry* e = state_.current(t);
            if (!e || !e->loop || e->duration() <= 0) continue;
            // The position within the cycle is taken while the entry still loops; a track time of
            // several cycles would otherwise lie past the end once loop is off.
            e->trackTime = e->animationTime();
            e->loop = false;
            settled_.push_back(e);
        }
    } else if (!calm.windingDown() && !settled_.empty()) {
        // Only addresses are compared, so an entry that no track holds any more is left alone.
        for (int t = 0; t < state_.trackCount(); ++t)
            for (TrackEntry* e : settled_)
                if (state_.current(t) == e) e->loop = true;
        settled_.clear();
    }
    state_.update(Time::deltaTime() * timeScale);
    // Asked after the update, since that step may have finished the last ending animation.
    calm_.set(state_.ending());
    refresh();
}

void SkeletonPlayer::onDestroy() { parts_.clear(); }

void SkeletonPlayer::refresh() {
    if (!skeleton_.valid()) return;
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    placeParts();
}

void SkeletonPlayer::buildParts() {
    const auto& parts = skeleton_.data()->parts();
    std::vector<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not parts: draw orders 5, 1, 5 are visited as 1, 0, 2, with ties kept in rig
    // order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return parts[a].order < parts[b].order; });
    parts_.assign(parts.size(), nullptr);
    shown_.assign(parts.size(), std::string());
    shownFile_.assign(parts.size(), std::string("\n"));  // never a file name: the first pass shows every part
    int sibling = 0;
    for (int i : order) {
        GameObject* g = GameObject::createUI(parts[i].name, gameObject());
        g->setSiblingIndex(sibling++);
        if (auto* rt = g->rectTransform()) {
            rt->setPivot(parts[i].pivot);
            rt->setSize(parts[i].size);
        }
        parts_[i] = g;
    }
}

void SkeletonPlayer::placeParts() {
    const auto& parts = skeleton_.data()->parts();
    // At 108 pixels per unit, a pivot at x = 54 lands at 0.5. The scale below takes the same
    // factor because part sizes stay in rig pixels. The lower bound prevents division by zero.
    float unit = 1.0f / std::max(1e-6f, pixelsPerUnit());
    for (size_t i = 0; i < parts_.size(); ++i) {
        GameObject* g = parts_[i].get();
        if (!g) continue;
        Vec2 t, s;
        float deg = 0;
        skeleton_.world(int(i)).decompose(t, deg, s);
        Transform& tr = g->transform();
        tr.setLocalPosition({t.x * unit, t.y * unit, 0});
        tr.setLocalEulerAngles({0, 0, deg});
        tr.setLocalScale({s.x * unit, s.y * unit, 1});
        // Compared by file name so a steady pose allocates nothing.
        const std::string& file = skeleton_.attachment(int(i));
        if (file != shownFile_[i]) {
            shownFile_[i] = file;
            const std::string& folder = skeleton_.data()->folder();
            shown_[i] = file.empty() ? std::string() : (folder.empty() ? file : folder + "/" + file);
            showPicture(g, shown_[i], parts[i].size, parts[i].pivot);
        }
    }
}

void SkeletonPlayer::showPicture(GameObject*, const std::string&, Vec2, Vec2) {}

GameObject* SkeletonPlayer::partObject(const std::string& partName) const {
    if (!skeleton_.valid()) return nullptr;
    int i = skeleton_.data()->findPart(partName);
    return i < 0 ? nullptr : parts_[i].get();
}

std::string SkeletonPlayer::partPicture(const std::string& partName) const {
    if (!skeleton_.valid()) return {};
    int i = skeleton_.data()->findPart(partName);
    return i < 0 ? std::string() : shown_[i];
}

}  // namespace engine
