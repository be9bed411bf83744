#pragma once
// Group settings for an object and its descendants: alpha multiplies their colours; with
// blocksRaycasts off they are drawn but transparent to hits; with interactable off their buttons
// ignore clicks. ignoreParentGroups makes this group the top of the chain.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = clamp01f(a); }
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;

    // Values inherited by an object from the enabled groups on it and its ancestors.
    static float effectiveAlpha(const GameObject* obj);
    static bool effectiveBlocksRaycasts(const GameObject* obj);
    static bool effectiveInteractable(const GameObject* obj);

private:
    static float clamp01f(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    float alpha_ = 1;
};

}  // namespace engine
