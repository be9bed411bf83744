#pragma once
// The lamp of Game7 (on the lamp object's picture): once the lamp is in its place it switches on
// and off every few seconds.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Gameplay::Game7 {
class ItemGame7Controller;
}

namespace Game::Scripts::Gameplay::Game7::ItemAnim {

class BongDen : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> _denTat, _denBat;  // authored: off, on
    engine::Ref<Game7::ItemGame7Controller> _itemGame7Controller;
    engine::Ref<engine::Image> _image;
    float _time = 5;
    float _currentTime = 5;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace Game::Scripts::Gameplay::Game7::ItemAnim
