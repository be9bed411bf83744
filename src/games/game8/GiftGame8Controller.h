#pragma once
// A gift box of Game8. Children: the landing point (first child), "Nap" (the lid, faded in to
// close the box) and "Question" (the bubble; its first child's image shows the asked-for toy).
// Every drop on a box plays the drop sound first; only the asked-for toy goes in.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game8 {

class GiftGame8Controller : public engine::Component, public engine::IDropHandler {
public:
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game8
