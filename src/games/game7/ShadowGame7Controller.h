#pragma once
// A silhouette of Game7: its own image is an object's picture tinted dark; its first child pulses
// and marks where the matching object lands. It takes a dropped object whose picture is its own.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game7 {

class ShadowGame7Controller : public engine::Component, public engine::IDropHandler {
public:
    void onEnable() override;
    void onDisable() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game7
