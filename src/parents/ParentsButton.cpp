/*
 * Counts how long one pointer is held, a frame at a time in onUpdate, and hands over to the gate
 * once the hold is long enough.
 */
#include "src/parents/ParentsButton.h"

#include "engine/core/Time.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"

namespace Game::Scripts::Parents {

using namespace engine;

void ParentsButton::onPointerDown(PointerEventData& data) {
    // Further presses are ignored during a hold, so pointer_ keeps naming the one that started it.
    if (holding_ || ParentalGate::IsOpen() || ParentsPanel::IsOpen()) return;
    holding_ = true;
    pointer_ = data.pointerId;
    held_ = 0;
}

void ParentsButton::onPointerUp(PointerEventData& data) {
    if (data.pointerId == pointer_) reset();
}

void ParentsButton::onPointerExit(PointerEventData& data) {
    if (data.pointerId == pointer_) reset();
}

void ParentsButton::reset() {
    holding_ = false;
    pointer_ = -1;
    held_ = 0;
    if (Image* r = _ring.get()) {
        r->setFillAmount(0);
        r->setEnabled(false);
    }
}

void ParentsButton::onUpdate() {
    if (!holding_) return;
    held_ += Time::unscaledDeltaTime();
    if (Image* r = _ring.get()) {
        r->setEnabled(true);
        r->setFillAmount(held_ / kHoldSeconds);
    }
    if (held_ < kHoldSeconds) return;
    // Reset comes first so that the next frame finds no hold and cannot ask the gate again.
    reset();
    ParentalGate::RunIfAdult([] { ParentsPanel::Open(); });
}

}  // namespace Game::Scripts::Parents
