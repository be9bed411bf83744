#pragma once
// Application facts and folders: platform, the persistent data folder, packaged resources and
// assets, screen size, quitting, and the engine's own usage-reporting switches (no-ops here).
#include <string>

namespace engine {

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
    static std::string resourcesPath();
    static std::string assetsPath();
    static std::string assetPath(const std::string& relative) { return assetsPath() + "/" + relative; }
    static std::string contentPath();
    static void quit();
    static bool quitRequested();
    static std::string identifier() { return "zubby.pebbleton.kids.learning.games"; }
    static std::string version() { return "1.0.0"; }

    // Opening an address is handed to the backend's URL opener; only https and the store's own
    // scheme are accepted. Returns false (with a log line) when refused or unavailable.
    static bool openURL(const std::string& url);
    static bool isAcceptedURL(const std::string& url);

    // Reachability: a non-loopback interface that is up means a network. Tests can force it.
    static NetworkReachability internetReachability();
    static void forceReachability(int value);  // -1: detect; otherwise a NetworkReachability value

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
};

}  // namespace engine
