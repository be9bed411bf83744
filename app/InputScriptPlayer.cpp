/*
 * Walks the time-sorted actions with the index next_ and hands each one to the scripted input on
 * the first tick at or after its time. One tick can start several actions when more than one is
 * due.
 */
#include "app/InputScriptPlayer.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zubby {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

bool InputScriptPlayer::resolve(const ScriptTarget& t, const ScriptAction& a, engine::ScriptedInput::Target& out) {
    if (!t.byObject) {
        out = engine::ScriptedInput::Target::screen(t.screen);
        return true;
    }
    engine::GameObject* g = engine::findObject(t.object);
    if (!g) {
        engine::Log::warning("input script line " + std::to_string(a.line) + ": no active object '" + t.object + "'");
        return false;
    }
    out = engine::ScriptedInput::Target::of(g);
    return true;
}

void InputScriptPlayer::tick() {
    double now = engine::Time::unscaledTime();
    // The small tolerance lets an action fire on the intended frame when summed frame times fall
    // just short of it.
    while (next_ < script_.actions.size() && script_.actions[next_].time <= now + 1e-9) {
        const ScriptAction& a = script_.actions[next_++];
        if (a.kind == ScriptAction::Kind::Key) {
            input_.key(a.key);
            continue;
        }
        std::vector<engine::ScriptedInput::Target> points;
        bool ok = true;
        for (auto& t : a.targets) {
            engine::ScriptedInput::Target r;
            // After the first missing object the rest aren't looked up, so an action logs one
            // warning and is dropped whole.
            ok = ok && resolve(t, a, r);
            points.push_back(r);
        }
        if (!ok) continue;
        switch (a.kind) {
            case ScriptAction::Kind::Tap:
                input_.tap(points[0]);
                break;
            case ScriptAction::Kind::Press:
                input_.press(points[0]);
                break;
            case ScriptAction::Kind::Release:
                input_.release(points[0]);
                break;
            case ScriptAction::Kind::Drag:
                // Seconds become frames at 60 per second: 0.6 gives 36, and a tiny 0.005 rounds to
                // 0 and is raised to 1.
                input_.drag(points, std::max(1, int(std::lround(a.duration * 60.0))));
                break;
            case ScriptAction::Kind::Key:
                break;
        }
    }
}

}  // namespace zubby
