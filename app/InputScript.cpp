/*
 * Turns the text of an input script into a list of timed actions and stops at the first bad line.
 * Each line is cut at '#', split at white space and read as a time, a verb and then one key or a
 * list of targets. The helpers only report success or failure, while parse builds the message. The
 * list ends up ordered by time, which InputScriptPlayer relies on because it walks it with a
 * single index.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/ParseNumber.h"

namespace zubby {

namespace {

// Finite numbers only: a NaN time would never come due, an infinite point has no screen place.
bool toDouble(const std::string& s, double& out) { return engine::parseDouble(s, out) && std::isfinite(out); }

// A lone "@" is too short for a name and fails for want of a comma. The object's existence isn't
// checked here, only when the action is played.
bool parseTarget(const std::string& word, ScriptTarget& t) {
    if (word.size() > 1 && word[0] == '@') {
        t.byObject = true;
        t.object = word.substr(1);
        return true;
    }
    auto comma = word.find(',');
    if (comma == std::string::npos) return false;
    double x, y;
    if (!toDouble(word.substr(0, comma), x) || !toDouble(word.substr(comma + 1), y)) return false;
    t.screen = {float(x), float(y)};
    return true;
}

// Letters are stored in lower case, so "A" and "a" give the same key.
bool parseKey(const std::string& w, int& key) {
    if (w == "escape")
        key = engine::Key::Escape;
    else if (w == "space")
        key = engine::Key::Space;
    else if (w == "return")
        key = engine::Key::Return;
    else if (w.size() == 1 && std::isalnum(static_cast<unsigned char>(w[0])))
        key = std::tolower(w[0]);
    else
        return false;
    return true;
}

}  // namespace

std::optional<std::string> InputScript::parse(const std::string& text, InputScript& out) {
    // After an error, out holds the actions read before the bad line, still in file order.
    out.actions.clear();
    std::istringstream in(text);
    std::string lineText;
    int lineNo = 0;
    while (std::getline(in, lineText)) {
        // Counted before blank and comment lines are skipped, so the number matches the file.
        ++lineNo;
        if (auto hash = lineText.find('#'); hash != std::string::npos) lineText.resize(hash);
        std::istringstream words(lineText);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto bad = [&](const std::string& why) { return "input script line " + std::to_string(lineNo) + ": " + why; };
        if (w.size() < 3) return bad("expected: SECONDS ACTION TARGET");
        ScriptAction a;
        a.line = lineNo;
        if (!toDouble(w[0], a.time) || a.time < 0) return bad("time must be a non-negative number of seconds");
        const std::string& verb = w[1];
        if (verb == "key") {
            a.kind = ScriptAction::Kind::Key;
            if (w.size() != 3 || !parseKey(w[2], a.key)) return bad("unknown key '" + w[2] + "'");
            out.actions.push_back(a);
            continue;
        }
        if (verb == "tap")
            a.kind = ScriptAction::Kind::Tap;
        else if (verb == "press")
            a.kind = ScriptAction::Kind::Press;
        else if (verb == "release")
            a.kind = ScriptAction::Kind::Release;
        else if (verb == "drag")
            a.kind = ScriptAction::Kind::Drag;
        else
            return bad("unknown action '" + verb + "'");
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "over") {
                // The pair is taken out wherever it stands among the points, and the extra step
                // over its seconds keeps them from being read as a target.
                if (a.kind != ScriptAction::Kind::Drag || i + 1 >= w.size() || !toDouble(w[i + 1], a.duration) ||
                    a.duration <= 0)
                    return bad("'over' takes a positive number of seconds after a drag's points");
                ++i;
                continue;
            }
            ScriptTarget t;
            if (!parseTarget(w[i], t)) return bad("bad target '" + w[i] + "' (use X,Y or @Name)");
            a.targets.push_back(t);
        }
        if (a.kind == ScriptAction::Kind::Drag ? a.targets.size() < 2 : a.targets.size() != 1)
            return bad(a.kind == ScriptAction::Kind::Drag ? "a drag needs at least two points" : "exactly one target");
        out.actions.push_back(a);
    }
    // The stable sort keeps file order for equal times, so a press and a release both at 2.0 stay
    // in that order.
    std::stable_sort(out.actions.begin(), out.actions.end(), [](auto& x, auto& y) { return x.time < y.time; });
    return std::nullopt;
}

}  // namespace zubby
