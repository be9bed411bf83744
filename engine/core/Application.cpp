#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace fs = std::filesystem;

RuntimePlatform Application::platform() {
    return Runtime::current().options().headless ? RuntimePlatform::Headless : RuntimePlatform::LinuxDesktop;
}

std::string Application::platformName() { return platform() == RuntimePlatform::Headless ? "Headless" : "Linux"; }

std::string Application::persistentDataPath() {
    // Resolved and created once per runtime: callers ask for it on every file they touch.
    std::string& dir = Runtime::current().dataPathCache;
    if (!dir.empty()) return dir;
    dir = Runtime::current().options().dataDir;
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = std::string(xdg) + "/zubby";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = std::string(home) + "/.local/share/zubby";
        else
            dir = "zubby-data";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

std::string Application::resourcesPath() {
    const std::string& d = Runtime::current().options().resourcesDir;
    return d.empty() ? std::string(ZUBBY_SOURCE_DIR) + "/resources" : d;
}

std::string Application::assetsPath() {
    const std::string& d = Runtime::current().options().assetsDir;
    return d.empty() ? std::string(ZUBBY_SOURCE_DIR) + "/assets" : d;
}

std::string Application::contentPath() {
    const std::string& d = Runtime::current().options().contentDir;
    return d.empty() ? std::string(ZUBBY_SOURCE_DIR) + "/content" : d;
}

void Application::quit() { Runtime::current().requestQuit(); }
bool Application::quitRequested() { return Runtime::current().quitRequested(); }

bool Application::isAcceptedURL(const std::string& url) {
    static const std::string https = "https://";
    static const std::string store = "market://";
    return url.compare(0, https.size(), https) == 0 || url.compare(0, store.size(), store) == 0;
}

bool Application::openURL(const std::string& url) {
    if (!isAcceptedURL(url)) {
        Log::warning("OpenURL refused (only https and market addresses are opened): " + url);
        return false;
    }
    auto& opener = Runtime::current().urlOpener;
    if (!opener) {
        Log::info("OpenURL (no browser in this backend): " + url);
        return false;
    }
    return opener(url);
}

NetworkReachability Application::internetReachability() {
    int forced = Runtime::current().forcedReachability;
    if (forced >= 0) return NetworkReachability(forced);
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::forceReachability(int value) { Runtime::current().forcedReachability = value; }

std::string Application::deviceUniqueIdentifier() {
    // A random id made once and kept in the data folder, like a device id.
    std::string path = persistentDataPath() + "/device_id";
    if (auto text = Files::readText(path); text && text->size() >= 16) return *text;
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    Files::writeTextAtomic(path, id);
    return id;
}

std::string Application::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

int Screen::width() { return Runtime::current().options().screenWidth; }
int Screen::height() { return Runtime::current().options().screenHeight; }
bool Screen::neverSleep() { return Runtime::current().neverSleep; }
void Screen::setNeverSleep(bool on) { Runtime::current().neverSleep = on; }
bool Screen::hasWindow() { return Runtime::current().hasWindow; }
bool Screen::fullScreen() { return Runtime::current().fullScreen; }
void Screen::setFullScreen(bool on) { Runtime::current().fullScreen = on; }

}  // namespace engine
