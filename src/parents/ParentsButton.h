#pragma once
// The parents' corner button: nothing happens on a tap; held for kHoldSeconds (real time) it opens
// the parental gate and, behind it, the parents' panel. Its ring fills while it is held; letting
// go or sliding off starts over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Parents {

class ParentsButton : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler {
public:
    static constexpr float kHoldSeconds = 2.0f;
    engine::Ref<engine::Image> _ring;  // radial fill showing the hold

    bool Holding() const { return _holding; }

    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    void onPointerExit(engine::PointerEventData& data) override;
    void onUpdate() override;

private:
    void reset();
    bool _holding = false;
    int _pointer = -1;
    float _held = 0;
};

}  // namespace Game::Scripts::Parents
