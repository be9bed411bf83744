#pragma once
// A friend waiting for the bus in Game2: dragged onto the bus of its colour, it boards; anywhere
// else it hops back to its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game2 {

class CharacterGame2Controller : public engine::Component,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _characterColor = Game::Scripts::Manager::All::ItemColor::Red;
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;
    // State.
    bool _correctItem = false;
    engine::Ref<engine::GameObject> _defaultPos;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    Game::Scripts::Manager::All::ItemColor CharacterColor() const { return _characterColor; }
    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }
    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* p) { _defaultPos = p; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

    void onCreate() override;
    void onEnable() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

private:
    bool dragging_ = false;  // this character's own drag was accepted
};

}  // namespace Game::Scripts::Gameplay::Game2
