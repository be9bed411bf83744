#pragma once
// The bus of Game2: shows the body and roof pictures of its colour and takes the dropped friend.
// The roof picture is drawn over the seated passengers so they look out of the windows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game2 {

class BusGame2Controller : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _busColor = Game::Scripts::Manager::All::ItemColor::Red;
    // Authored pictures: bodies and roofs in red, white, orange and violet.
    std::shared_ptr<engine::Sprite> _xeBusDo, _xeBusTrang, _xeBusCam, _xeBusTim;
    std::shared_ptr<engine::Sprite> _doTren, _trangTren, _camTren, _timTren;
    engine::Ref<engine::Image> _matTren;

    Game::Scripts::Manager::All::ItemColor BusColor() const { return _busColor; }
    void SetBusColor(Game::Scripts::Manager::All::ItemColor colorChar);
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game2
