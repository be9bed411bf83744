/*
 * Times one pointer's press, fills a ring to match and calls a handler when the hold is complete.
 */
#include "src/frame/flow/HoldButton.h"

#include "engine/core/Time.h"

namespace Game::Scripts::UI {

using namespace engine;

void HoldButton::onPointerDown(PointerEventData& data) {
    // The first pointer owns the hold; a second finger neither restarts nor ends it.
    if (holding_) return;
    holding_ = true;
    pointer_ = data.pointerId;
    held_ = 0;
}

void HoldButton::onPointerUp(PointerEventData& data) {
    if (data.pointerId == pointer_) reset();
}

void HoldButton::onPointerExit(PointerEventData& data) {
    if (data.pointerId == pointer_) reset();
}

void HoldButton::reset() {
    holding_ = false;
    pointer_ = -1;
    held_ = 0;
    if (Image* r = _ring.get()) r->setFillAmount(0);
}

void HoldButton::onUpdate() {
    if (!holding_) return;
    held_ += Time::unscaledDeltaTime();
    if (Image* r = _ring.get()) r->setFillAmount(held_ / _holdSeconds);
    if (held_ < _holdSeconds) return;
    // Reset comes first, so the handler finds the button idle and another call needs a new press.
    reset();
    if (auto held = onHeld) held();
}

}  // namespace Game::Scripts::UI
