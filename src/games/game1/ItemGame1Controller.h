#pragma once
// One clothing item of Game1. Its first child is the picture that takes taps; its second child is an
// extra part (the peg) hidden once the item is matched. The picture's child "Picked" is the ring that
// shows the first pick of an attempt until the second pick, while the picture grows and sways.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventTrigger.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game1 {

class ItemGame1Controller : public engine::Component {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemType _itemType = Game::Scripts::Manager::All::ItemType::Tat;
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;
    // Set when the item is spawned.
    Game::Scripts::Manager::All::ItemDirection _itemDirection = Game::Scripts::Manager::All::ItemDirection::Right;
    engine::Vec3 _fullScale{1, 1, 1};  // the template's scale, which the pop-up grows to
    engine::Vec3 _restPos{};           // its place on the line, where a tap ends a shake

    Game::Scripts::Manager::All::ItemType ItemType() const { return _itemType; }
    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    Game::Scripts::Manager::All::ItemDirection ItemDirection() const { return _itemDirection; }
    bool SameAs(const ItemGame1Controller& o) const { return _itemType == o._itemType && _itemColor == o._itemColor; }

    engine::GameObject* Picture() const;
    engine::GameObject* ExtraPart() const;
    engine::GameObject* PickedRing() const;

    // The first pick's look: the ring shows, the picture grows and sways, until EndPicked.
    void ShowPicked();
    void EndPicked();
    bool IsPickedShown() const;

    void ItemClick();
    // Idle animations nothing in the game starts; kept for content that wants them.
    void ScaleItem();
    void FadeItem();

    void onCreate() override;
};

}  // namespace Game::Scripts::Gameplay::Game1
