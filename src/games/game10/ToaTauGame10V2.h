#pragma once
// A train car of Game10. In its phase it takes an actor of its colour: a friend at the school, a
// candy at the candy shop, a gift at a house; it seats the actor between its back wall
// ("PhiaSau") and its front wall. An actor it already holds is refused and goes back to its seat,
// so nothing is loaded, or counted, twice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ToaTauGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _color = Game::Scripts::Manager::All::ItemColor::Red;
    // Found on creation among the children.
    engine::Ref<engine::GameObject> _phiaSau, _endPos, _candyEndPos;

    Game::Scripts::Manager::All::ItemColor Color() const { return _color; }
    engine::GameObject* EndPos() const { return _endPos.get(); }
    engine::GameObject* CandyEndPos() const { return _candyEndPos.get(); }

    void onCreate() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
