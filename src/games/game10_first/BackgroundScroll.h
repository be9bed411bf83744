#pragma once
// Scrolls a raw image's texture sideways at SpeedX texture widths a second (the sky of the train
// journey): 0 stands still.
#include "engine/core/Calm.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Game::Scripts::Gameplay::Game10 {

class BackgroundScroll : public engine::Component {
public:
    engine::Ref<engine::RawImage> _rawImage;  // authored
    float _speedX = 0;

    float SpeedX() const { return _speedX; }
    void SetSpeedX(float v) { _speedX = v; }
    void StartScrollBackground() { _speedX = 0.2f; }
    void StopScrolLBackground() { _speedX = 0; }
    void onUpdate() override;
    void onDisable() override { _calm.set(false); }

private:
    engine::CalmHold _calm{engine::CalmSource::Motion};  // while it scrolls: full frame rate
};

}  // namespace Game::Scripts::Gameplay::Game10
