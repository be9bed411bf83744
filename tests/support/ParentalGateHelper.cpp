/*
 * Queues pointer steps on the scripted input, then advances the runtime until they are used up, so
 * one round is fully played before the next looks at the gate.
 */
#include "support/ParentalGateHelper.h"

#include "src/parents/ParentalGate.h"

namespace testing_support {

using engine::ScriptedInput;
using Game::Scripts::Parents::ParentalGate;

static void settle(TestRuntime& t, ScriptedInput& input) {
    while (!input.idle()) t.frames(1);
    t.frames(2);
}

bool passParentalGate(TestRuntime& t, ScriptedInput& input) {
    for (int r = 0; r < ParentalGate::kRounds; ++r) {
        // Looked up again each round, so a gate that disappears early also gives false.
        ParentalGate* gate = ParentalGate::Current();
        if (!gate) return false;
        input.press(ScriptedInput::Target::of(gate->TargetTile(0)), 0);
        input.press(ScriptedInput::Target::of(gate->TargetTile(1)), 1);
        // The wait is counted in frames, 60 to the second, and exceeds the required hold by 0.2 s.
        input.wait(int((ParentalGate::kHoldSeconds + 0.2f) * 60));
        input.release(engine::Vec2{0, 0}, 0).release(engine::Vec2{0, 0}, 1);
        settle(t, input);
    }
    return true;
}

bool closeParentalGate(TestRuntime& t, ScriptedInput& input) {
    ParentalGate* gate = ParentalGate::Current();
    if (!gate || !gate->_btnClose) return false;
    input.tap(ScriptedInput::Target::of(gate->_btnClose->gameObject()));
    settle(t, input);
    return true;
}

}  // namespace testing_support
