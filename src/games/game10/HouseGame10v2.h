#pragma once
// A friend's house door in Game10: while friends are taken home it takes the friend of its colour,
// who runs to the silhouette at the door and goes in. The door sits on a child of the house panel;
// "Shadow" and "CharacterEndPos" are its siblings.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CharacterGame10V2;

class HouseGame10v2 : public engine::Component, public engine::IDropHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Red;
    // Found on creation.
    engine::Ref<engine::GameObject> _shadow, _endPos;

    Game::Scripts::Manager::All::ItemColor HouseColor() const { return _houseColor; }

    void onCreate() override;
    void onDrop(engine::PointerEventData& data) override;
};

// The walk in at a door that the friends' and Zubby's houses share, as a sequence owned by the door:
// the character runs, `greet` speaks, nobody can be dragged meanwhile; it takes the house panel as
// parent, jumps to the silhouette while shrinking to 0.7, hides it, walks in while shrinking to 0.5
// and idles there. The caller appends what follows.
engine::tween::TweenRef WalkIn(engine::Component* door, CharacterGame10V2* who, engine::GameObject* shadow,
                               engine::GameObject* endPos, void (*greet)(CharacterGame10V2& who));

}  // namespace Game::Scripts::Gameplay::Game10V2
