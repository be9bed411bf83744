#pragma once
// Timed pointer actions replayed into the game, one per line:
//
//   # seconds  action   target(s)
//   0.5        tap      960,540            screen pixels (1920x1080, origin bottom-left)
//   6.2        tap      @Play              a UI object by name or by path ("Canvas/Menu/Play"):
//                                          the centre of its rectangle on screen
//   7.0        press    100,200
//   7.4        release  100,200
//   8.0        drag     @Item 1200,300 1400,300 over 0.6   along the points, moving every frame
//   9.0        key      escape             (escape, space, return, or a letter/digit)
//
// Times are real seconds since start (they run on while the game's time scale is 0), so a
// script can press buttons of a frozen game-select panel.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zubby {

struct ScriptTarget {
    bool byObject = false;
    std::string object;  // name or slash path
    engine::Vec2 screen;
};

struct ScriptAction {
    enum class Kind { Tap, Press, Release, Drag, Key };
    double time = 0;
    Kind kind = Kind::Tap;
    std::vector<ScriptTarget> targets;
    double duration = 0.4;  // drags
    int key = 0;
    int line = 0;
};

struct InputScript {
    std::vector<ScriptAction> actions;  // sorted by time
    // Returns an error naming the line on a malformed script.
    static std::optional<std::string> parse(const std::string& text, InputScript& out);
};

}  // namespace zubby
