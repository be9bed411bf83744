#pragma once
// A button that acts only when held: pressed and held for `_holdSeconds` of real time it calls
// `onHeld` once; letting go or sliding off starts over, and its ring shows the hold. A tap, or
// any key, never sets it off, so it is for choices a child should not make by mashing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::UI {

class HoldButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    float _holdSeconds = 2.0f;
    engine::Ref<engine::Image> _ring;  // radial fill showing the hold
    std::function<void()> onHeld;

    bool Holding() const { return holding_; }
    float Held() const { return held_; }

    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    void onPointerExit(engine::PointerEventData& data) override;
    void onUpdate() override;
    void onDisable() override { reset(); }

private:
    void reset();
    bool holding_ = false;
    int pointer_ = -1;
    float held_ = 0;
};

}  // namespace Game::Scripts::UI
