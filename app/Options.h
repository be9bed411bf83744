#pragma once
// Command line of the zubby executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zubby {

struct Options {
    bool headless = false;
    long long frames = -1;  // -1: until quit
    std::optional<uint64_t> seed;
    std::string dataDir, resourcesDir;
    std::string screenshotDir;
    double screenshotEvery = 1.0;
    bool autoplay = false;
    int autoplayGames = -1;
    bool autoplayReplay = false;  // with --autoplay: Replay on each finish menu instead of Next
    std::string inputScript;
    std::string game10;  // "first" or "complete": which arrangement fills the GAME10 slot this run
    std::optional<double> dumpUiAt;
    std::string scene;       // first scene (default: the start-up scene)
    bool draw = false;       // headless: draw every frame offscreen
    bool drawWhole = false;  // ... redrawing all of it each frame
    std::string frameStats;  // CSV of per-frame costs
    double textureBudgetMb = 48;
    std::optional<int> ambientFps;  // unset: 30 in a window, off headless
    std::string adNetwork;     // simulated ad network: fill, nofill, empty, stall, failshow (default: its settings)
    bool iosAdConfig = false;  // read "Admob config ios" instead of the Android asset
    std::string level;         // the level Play opens on the first menu (default: the chain's first)
    std::optional<bool> fullscreen;  // unset: fullscreen when installed, windowed from a build tree
    bool verbose = false;
    bool help = false;
};

// Returns an error text for a bad command line.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
const char* usageText();

}  // namespace zubby
