#pragma once
// A surprise egg of Game5. Its parts are named children: the light behind it ("AnhSang"), the hook
// it hangs on ("Moc"), the whole egg ("Trung"), its halves ("CatTren", "CatDuoi") and two cracks
// ("VetNut1", "VetNut2", drawn by their fill). The egg hangs from its pivot at the top, so it
// swings there. Every time it is shown again its parts are as new.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Gameplay::Game5 {

class ItemGame5Controller : public engine::Component {
public:
    // Authored: the egg's picture for the thought bubble.
    std::shared_ptr<engine::Sprite> _questionSprite;
    // Found on creation.
    engine::Ref<engine::Image> _anhSang, _moc, _trungFull, _catTren, _catDuoi, _vetNut1, _vetNut2;
    engine::Ref<engine::EventTrigger> _eventTrigger;

    const std::shared_ptr<engine::Sprite>& QuestionSprite() const { return _questionSprite; }
    engine::Image* AnhSang() const { return _anhSang.get(); }
    engine::Image* Moc() const { return _moc.get(); }
    engine::Image* TrungFull() const { return _trungFull.get(); }
    engine::Image* CatTren() const { return _catTren.get(); }
    engine::Image* CatDuoi() const { return _catDuoi.get(); }
    engine::Image* VetNut1() const { return _vetNut1.get(); }
    engine::Image* VetNut2() const { return _vetNut2.get(); }

    void OnPointerDown(engine::PointerEventData& baseEvent);
    // Breaks the egg: the halves show, the whole egg and its cracks hide, it stops swinging.
    void TachTrung();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Vec3 topHome_, bottomHome_;  // the halves' authored places, restored on reuse
};

// A toy that comes out of an egg; it has no behaviour of its own.
class ToyGame5Controller : public engine::Component {};

}  // namespace Game::Scripts::Gameplay::Game5
