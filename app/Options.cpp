/*
 * Reads the command line from left to right into an Options struct and holds the help text. Each
 * argument is matched against the known names; an option with a value takes the next argument
 * through a small lambda, which also moves the loop on. The first bad argument ends the parse with
 * an error text, and settings stored before it stay in the struct. Level keys are checked against
 * the game table, so the accepted ones follow its rows.
 */
#include "app/Options.h"

#include <charconv>
#include <type_traits>

#include "engine/core/ParseNumber.h"
#include "src/games/GameTable.h"

namespace zubby {

// The text is written by hand and not built from parseOptions, so an option added, renamed or
// given another range there has to be changed here too. The adjacent literals join into one static
// string, so the pointer stays valid for the whole run.
const char* usageText() {
    return "usage: zubby [options]\n"
           "  --headless              run without a window (manual clock, 1/60 s per frame)\n"
           "  --frames N              stop after N frames\n"
           "  --seed N                fix the random generator\n"
           "  --data-dir DIR          persistent data folder (default $XDG_DATA_HOME/zubby)\n"
           "  --resources DIR         packaged resources folder (default: share/zubby/resources found beside\n"
           "                          the executable, installed or in the build tree)\n"
           "  --fullscreen            start fullscreen (the default when installed)\n"
           "  --windowed              start in a window (the default in the build tree)\n"
           "  --screenshots DIR       write PNG frames into DIR\n"
           "  --every SECONDS         seconds of run time between screenshots, also at time scale 0 (default 1)\n"
           "  --autoplay              a bot plays the game through pointer input\n"
           "  --autoplay-games N      with --autoplay: stop after N finished games\n"
           "  --autoplay-replay       with --autoplay: Replay on each finish menu (Next after the last game)\n"
           "  --game10 first|complete which train journey fills the GAME10 slot (default: the setting)\n"
           "  --input-script FILE     replay timed pointer actions from FILE\n"
           "  --dump-ui SECONDS       print the active UI objects at that game time\n"
           "  --scene NAME            start at this scene instead of the start-up scene\n"
           "  --draw                  with --headless: draw every frame offscreen without saving it\n"
           "                          (what changed, as a window without a GPU does)\n"
           "  --draw-whole            the same, every frame redrawn whole (as a window with a GPU)\n"
           "  --frame-stats FILE      write one CSV line of costs per frame into FILE\n"
           "  --texture-budget MB     texture memory a renderer keeps (default 48)\n"
           "  --ambient-fps N         frame rate while only ambient animation runs, 2 s after the last input\n"
           "                          (default 30 in a window; 0 or 60 off; headless: off unless given)\n"
           "  --ad-network MODE       simulated ad network: fill, nofill, empty, stall or failshow\n"
           "  --ad-config PLATFORM    ad-network settings asset: android (default) or ios\n"
           "  --level KEY             Play on the first menu opens this level (GAME1 ... GAME10)\n"
           "  --verbose               also log debug lines, each sound started and stopped, each scene load\n"
           "  --help                  this text\n";
}

// Reads a whole string as a number of the caller's type and returns false when it can't. Range
// checks are left to the caller.
template <class T>
static bool number(const std::string& s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!engine::parseDouble(s, v)) return false;
        out = T(v);
        return true;
    } else {
        // from_chars skips no white space and accepts no plus sign, and for an unsigned type no
        // minus either, so "--seed -1" is refused. A value too large for the type comes back as an
        // error instead of wrapping.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The end check refuses trailing text: "12x" parses as 12 but stops before the x.
        return ec == std::errc() && p == s.data() + s.size();
    }
}

// A key with a row in the game table.
static bool isLevelKey(const std::string& s) {
    return Game::Scripts::Manager::All::GameTable::Find(Game::Scripts::Manager::All::LevelKey(s)) != nullptr;
}

static std::string levelKeys() {
    std::string keys;
    // The space goes in only once something is there, which gives "GAME1 GAME2" with no blank at
    // either end.
    for (const auto& row : Game::Scripts::Manager::All::GameTable::Rows())
        keys += (keys.empty() ? "" : " ") + row.key.str();
    return keys;
}

// A repeated option overwrites the earlier one, so of --fullscreen and --windowed the last given
// wins. With neither, the field stays unset and the default can depend on how the game was found.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument whatever it looks like, so "--data-dir --headless" names a
        // folder called "--headless". It returns false only at the end of the list, and then
        // leaves out untouched.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--autoplay-replay")
            o.autoplayReplay = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--windowed")
            o.fullscreen = false;
        else if (a == "--frames") {
            // Zero is accepted. The default of -1, meaning until quit, can't be given on the
            // command line.
            if (!value(v) || !number(v, o.frames) || o.frames < 0) return "--frames needs a non-negative number";
        } else if (a == "--seed") {
            // Parsed into a local first, so the optional is set only by a valid number and
            // otherwise still says that no seed was given.
            uint64_t s;
            if (!value(v) || !number(v, s)) return "--seed needs a number";
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--resources") {
            if (!value(o.resourcesDir)) return "--resources needs a folder";
        } else if (a == "--screenshots") {
            if (!value(o.screenshotDir)) return "--screenshots needs a folder";
        } else if (a == "--every") {
            double d;
            // Zero is refused here because it would leave no interval between two screenshots.
            if (!value(v) || !number(v, d) || d <= 0) return "--every needs a positive number of seconds";
            o.screenshotEvery = d;
        } else if (a == "--autoplay-games") {
            if (!value(v) || !number(v, o.autoplayGames) || o.autoplayGames < 1)
                return "--autoplay-games needs a positive number";
        } else if (a == "--game10") {
            // The value is stored before it is checked, so after an error the field can hold the
            // refused word.
            if (!value(o.game10) || (o.game10 != "first" && o.game10 != "complete"))
                return "--game10 needs first or complete";
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return "--input-script needs a file";
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return "--scene needs a scene name";
        } else if (a == "--draw") {
            o.draw = true;
        } else if (a == "--draw-whole") {
            // Redrawing everything is a way of drawing, so this sets both flags and works without
            // --draw.
            o.draw = o.drawWhole = true;
        } else if (a == "--frame-stats") {
            if (!value(o.frameStats) || o.frameStats.empty()) return "--frame-stats needs a file";
        } else if (a == "--texture-budget") {
            double d;
            // Both limits are allowed, and fractions such as 1.5 are too.
            if (!value(v) || !number(v, d) || d < 1 || d > 4096) return "--texture-budget needs megabytes (1 to 4096)";
            o.textureBudgetMb = d;
        } else if (a == "--ambient-fps") {
            int n;
            // Zero is a real value here, meaning off. It differs from leaving the option out,
            // where the default depends on whether there is a window.
            if (!value(v) || !number(v, n) || n < 0 || n > 240)
                return "--ambient-fps needs frames per second (0 to 240)";
            o.ambientFps = n;
        } else if (a == "--level") {
            // The message lists the keys from the table itself, so it can't drift from what
            // isLevelKey accepts.
            if (!value(o.level) || !isLevelKey(o.level)) return "--level needs a game's level key: " + levelKeys();
        } else if (a == "--dump-ui") {
            double d;
            // Unlike --every, zero is allowed, and the optional keeps a dump at second 0 apart
            // from no dump.
            if (!value(v) || !number(v, d) || d < 0) return "--dump-ui needs a number of seconds";
            o.dumpUiAt = d;
        } else if (a == "--ad-network") {
            if (!value(o.adNetwork) || !(o.adNetwork == "fill" || o.adNetwork == "nofill" || o.adNetwork == "empty" ||
                                         o.adNetwork == "stall" || o.adNetwork == "failshow"))
                return "--ad-network needs fill, nofill, empty, stall or failshow";
        } else if (a == "--ad-config") {
            // Read into the scratch string because only the choice is kept, as a bool.
            if (!value(v) || (v != "android" && v != "ios")) return "--ad-config needs android or ios";
            o.iosAdConfig = v == "ios";
        } else {
            return "unknown option: " + a;
        }
    }
    return std::nullopt;
}

}  // namespace zubby
