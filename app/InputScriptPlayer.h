#pragma once
// Replays an input script: each action is handed to the scripted input when its time comes.
// Object targets are looked up then, among active objects; a missing one is logged and skipped.
#include <memory>

#include "app/InputScript.h"
#include "engine/backend/headless/ScriptedInput.h"

namespace zubby {

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script);
    // Call once per frame, before the frame's input is read.
    void tick();
    bool done() const { return next_ >= script_.actions.size() && input_.idle(); }

private:
    bool resolve(const ScriptTarget& t, const ScriptAction& a, engine::ScriptedInput::Target& out);
    InputScript script_;
    size_t next_ = 0;
    engine::ScriptedInput input_;
};

}  // namespace zubby
