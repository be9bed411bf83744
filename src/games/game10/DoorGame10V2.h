#pragma once
// What the friends' house doors and Zubby's house door of Game10 share: a colour, the silhouette at
// the door ("Shadow") and the place inside ("CharacterEndPos"), both siblings of the door on its
// house panel, and the walk in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CharacterGame10V2;

class DoorGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Red;
    // Found on creation.
    engine::Ref<engine::GameObject> _shadow, _endPos;

    Game::Scripts::Manager::All::ItemColor HouseColor() const { return _houseColor; }
    void onCreate() override;

protected:
    // The dropped character when it may go in now: of the door's colour, in `phase`, not yet taken.
    CharacterGame10V2* Taker(engine::PointerEventData& data, Game::Scripts::Manager::All::Game10State phase) const;
    // The walk in, as a sequence owned by the door: the character runs, `greet` speaks, nobody can be
    // dragged meanwhile; it takes the house panel as parent, jumps to the silhouette while shrinking
    // to 0.7, hides it, walks in while shrinking to 0.5 and idles there. The caller appends the rest.
    engine::tween::TweenRef WalkIn(CharacterGame10V2* who, void (*greet)(CharacterGame10V2& who));
};

}  // namespace Game::Scripts::Gameplay::Game10V2
