/*
 * Turns a press held for kHoldSeconds into a call to the gate. A pointer going down starts the
 * count, onUpdate adds real time and fills the ring, and the same pointer lifting or leaving
 * clears it.
 */
#include "src/parents/ParentsButton.h"

#include "engine/core/Time.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"

namespace Game::Scripts::Parents {

using namespace engine;

void ParentsButton::onPointerDown(PointerEventData& data) {
    if (_holding || ParentalGate::IsOpen() || ParentsPanel::IsOpen()) return;
    _holding = true;
    _pointer = data.pointerId;
    _held = 0;
}

void ParentsButton::onPointerUp(PointerEventData& data) {
    if (data.pointerId == _pointer) reset();
}

void ParentsButton::onPointerExit(PointerEventData& data) {
    if (data.pointerId == _pointer) reset();
}

void ParentsButton::reset() {
    _holding = false;
    _pointer = -1;
    _held = 0;
    if (Image* r = _ring.get()) {
        r->setFillAmount(0);
        r->setEnabled(false);
    }
}

void ParentsButton::onUpdate() {
    if (!_holding) return;
    _held += Time::unscaledDeltaTime();
    if (Image* r = _ring.get()) {
        r->setEnabled(true);
        r->setFillAmount(_held / kHoldSeconds);
    }
    if (_held < kHoldSeconds) return;
    // Reset before the call, so _holding is already false and the next frame cannot ask for a
    // second gate.
    reset();
    ParentalGate::RunIfAdult([] { ParentsPanel::Open(); });
}

}  // namespace Game::Scripts::Parents
