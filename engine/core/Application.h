#pragma once
// Application facts and folders: platform, the persistent data folder, packaged resources and
// assets, screen size, quitting, and the engine's own usage-reporting switches (no-ops here).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the application tells the engine about itself. app/ fills it in and hands it to the
// runtime (RuntimeOptions::app); the engine names no game.
struct AppDescription {
    std::string identifier = "app";  // store id
    std::string name = "App";        // for people: the window title
    std::string version = "1.0.0";
    std::string dataFolderName = "app";  // the data folder under $XDG_DATA_HOME (or ~/.local/share)
    // Back to front; drawing and hit testing order by layer, then by order within it.
    std::vector<std::string> sortingLayers{"Default"};
    std::string defaultSortingLayer = "Default";  // what an empty or unknown layer name sorts as
    // Searched in order; the first that holds the file wins. Settings assets are
    // <root>/settings/<name>.json under a resource root; art and audio sit under an asset root.
    std::vector<std::string> resourceRoots;
    std::vector<std::string> assetRoots;
    std::vector<std::string> contentRoots;  // authored data files (the sound list)
    // Run from an installed copy (a package, `cmake --install`), not from a build or source tree:
    // development stand-ins that would show themselves to a user stay off.
    bool installed = false;
    // Where the simulated ad network draws its screens: a sorting layer (empty: the frontmost of
    // sortingLayers) and the canvas orders of the full-screen advert and of the banner within it.
    // A screen the game opens from an advert goes above both.
    std::string advertLayer;
    int fullScreenAdvertOrder = 900;
    int bannerAdvertOrder = 800;
    // The TrueType face every text is drawn with.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

enum class RuntimePlatform { LinuxDesktop, Headless };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
public:
    static RuntimePlatform platform();
    static bool isMobilePlatform() { return false; }
    static bool isEditor() { return false; }
    static std::string platformName();
    static std::string persistentDataPath();
    static const AppDescription& description();
    // The file under the first root that has it, else under the first root (so a miss names a
    // path); empty when there are no roots.
    static std::string resourcePath(const std::string& relative);
    static std::string assetPath(const std::string& relative);
    // The authored content folder (data files such as the sound list): the override, else the
    // first content root.
    static std::string contentPath();
    static void quit();
    static bool quitRequested();
    static const std::string& identifier() { return description().identifier; }
    static const std::string& version() { return description().version; }

    // Opening an address is handed to the backend's URL opener; only https and the store's own
    // scheme are accepted. Returns false (with a log line) when refused or unavailable.
    static bool openURL(const std::string& url);
    static bool isAcceptedURL(const std::string& url);

    // Reachability: a non-loopback interface that is up means a network. The system is asked at
    // most once every kReachabilityCheckSeconds of real time (a change shows within that); a
    // forced value (tests) holds at once.
    static constexpr double kReachabilityCheckSeconds = 2.0;
    static NetworkReachability internetReachability();
    static void forceReachability(int value);  // -1: detect; otherwise a NetworkReachability value

    // A random id made once and kept in "device_id" in the data folder; a kept one that is not of
    // the id's shape (StoredIds.h: a disk fault, a FIFO, an edit) is replaced with one warning.
    static std::string deviceUniqueIdentifier();
    static DeviceType deviceType() { return DeviceType::Desktop; }
    static std::string operatingSystem();
};

class Screen {
public:
    static int width();
    static int height();
    static bool neverSleep();
    static void setNeverSleep(bool on);
    // Fullscreen for windowed runs; without a window it is only remembered.
    static bool hasWindow();
    static bool fullScreen();
    static void setFullScreen(bool on);
    // Strips along the bottom and top edges (screen points) that the scene leaves free, for a
    // banner drawn there: every camera but an overlay one shows the scene scaled down into the
    // rest of the screen, centred, with bars beside it, and takes no pointer over the strips.
    // Negative values count as 0; together they leave at least a tenth of the screen.
    static void setReservedEdges(float bottom, float top = 0);
    static float reservedBottom();
    static float reservedTop();
    // Where the scene is drawn, in screen points (origin bottom-left): the whole screen when
    // nothing is reserved.
    static Rect sceneRect();
};

}  // namespace engine
