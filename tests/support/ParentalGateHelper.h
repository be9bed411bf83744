#pragma once
// Passes or cancels the parental gate that is up, through pointer input as an adult would.
#include "engine/backend/headless/ScriptedInput.h"
#include "support/TestRuntime.h"

namespace testing_support {

// Holds the two asked-for pictures for every round; false when no gate is up.
bool passParentalGate(TestRuntime& t, engine::ScriptedInput& input);
// Presses the gate's close button; false when no gate is up.
bool closeParentalGate(TestRuntime& t, engine::ScriptedInput& input);

}  // namespace testing_support
