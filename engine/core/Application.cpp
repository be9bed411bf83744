/*
 * Answers questions about the program and its screen, keeping nearly all state in the current
 * Runtime rather than here. The calls therefore need a runtime to exist first, except those that
 * only inspect a URL or ask the system. Paths are built from the runtime's options, where an
 * override folder beats the listed roots. The network answer is cached in function statics, and
 * the device id lives in a file under the persistent data folder. Screen stores the reserved edges
 * in the runtime and derives the scene's rectangle from them on each call.
 */
#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredIds.h"

namespace engine {

namespace fs = std::filesystem;

RuntimePlatform Application::platform() {
    return Runtime::current().options().headless ? RuntimePlatform::Headless : RuntimePlatform::LinuxDesktop;
}

std::string Application::platformName() { return platform() == RuntimePlatform::Headless ? "Headless" : "Linux"; }

std::string Application::persistentDataPath() { return Runtime::current().persistentDataPath(); }

const AppDescription& Application::description() { return Runtime::current().options().app; }

namespace {
// An override is used without looking at the disk, so a file missing there never falls back to the
// roots. With roots {"a", "b"} and "x.json" present only in b, the result is "b/x.json"; present
// in neither, it is "a/x.json".
std::string firstHolding(const std::string& override, const std::vector<std::string>& roots,
                         const std::string& relative) {
    if (!override.empty()) return override + "/" + relative;
    if (roots.empty()) return {};
    // A single root gives the same path whether or not the file exists, so the disk check is
    // skipped.
    if (roots.size() > 1)
        for (auto& root : roots) {
            // The error_code form of exists does not throw on an unreadable folder; such a root
            // counts as not holding the file.
            std::error_code ec;
            std::string path = root + "/" + relative;
            if (fs::exists(path, ec)) return path;
        }
    return roots.front() + "/" + relative;
}
}  // namespace

std::string Application::resourcePath(const std::string& relative) {
    const auto& o = Runtime::current().options();
    return firstHolding(o.resourcesDir, o.app.resourceRoots, relative);
}

std::string Application::assetPath(const std::string& relative) {
    const auto& o = Runtime::current().options();
    return firstHolding(o.assetsDir, o.app.assetRoots, relative);
}

std::string Application::contentPath() {
    const auto& o = Runtime::current().options();
    if (!o.contentDir.empty()) return o.contentDir;
    return o.app.contentRoots.empty() ? std::string() : o.app.contentRoots.front();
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
    // The opener is an empty function when the backend has set none, and calling it then would
    // throw.
    auto& opener = Runtime::current().urlOpener();
    if (!opener) {
        Log::info("OpenURL (no browser in this backend): " + url);
        return false;
    }
    return opener(url);
}

namespace {
// Any qualifying interface is reported as a local network; the carrier value is never produced
// here. A failed query counts as not reachable.
NetworkReachability readInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        // IFF_UP means the interface is enabled, IFF_RUNNING that it is operational, so an enabled
        // port with no cable does not count. Loopback is excluded because it is up even on a
        // machine without a network.
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
}  // namespace

NetworkReachability Application::internetReachability() {
    int forced = Runtime::current().forcedReachability();
    // Zero is a real forced value (NotReachable), so only negatives fall through to detection.
    if (forced >= 0) return NetworkReachability(forced);
    // Code asks every frame while it waits; the interface list is read on a slow real-time clock.
    static std::mutex lock;
    static std::optional<std::chrono::steady_clock::time_point> readAt;
    static NetworkReachability last = NetworkReachability::NotReachable;
    const auto now = std::chrono::steady_clock::now();
    // Held during the read as well, so threads arriving together share one query and see a
    // matching time and result.
    std::lock_guard<std::mutex> hold(lock);
    // An empty readAt makes the first call read at once instead of returning the initial
    // NotReachable.
    if (!readAt || now - *readAt >= std::chrono::duration<double>(kReachabilityCheckSeconds)) {
        last = readInterfaces();
        readAt = now;
    }
    return last;
}

void Application::forceReachability(int value) { Runtime::current().setForcedReachability(value); }

// The file is the only copy, so every call reads it again. A missing file leads quietly to a new
// id, while one that is unreadable or malformed is logged first.
std::string Application::deviceUniqueIdentifier() {
    // A random id made once and kept in the data folder, like a device id.
    std::string path = persistentDataPath() + "/device_id";
    std::string error;
    if (auto text = Files::readText(path, &error)) {
        if (stored_ids::isDeviceId(*text)) return *text;
        Log::warning("Device id: the kept one is not an id (" + std::to_string(text->size()) +
                     " bytes); a new one replaces it");
    } else if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        // symlink_status does not follow links, so a dangling link at this path also counts as
        // present and gets the warning.
        Log::warning("Device id: " + error + "; a new one replaces it");
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Gives 32 lowercase hex digits, each from four random bits, 128 bits in all. The shape must
    // keep passing stored_ids::isDeviceId, or each call would replace the id.
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    if (!Files::writeTextAtomic(path, id, &error))
        Log::warning("Device id: cannot keep it (" + error + "); a new one is made next time");
    return id;
}

std::string Application::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

int Screen::width() { return Runtime::current().options().screenWidth; }
int Screen::height() { return Runtime::current().options().screenHeight; }
bool Screen::neverSleep() { return Runtime::current().neverSleep(); }
void Screen::setNeverSleep(bool on) { Runtime::current().setNeverSleep(on); }
bool Screen::hasWindow() { return Runtime::current().hasWindow(); }
bool Screen::fullScreen() { return Runtime::current().fullScreen(); }
void Screen::setFullScreen(bool on) { Runtime::current().setFullScreen(on); }

// Negative strips are zeroed before the sum, so one cannot offset the other. At height 1000,
// strips of 800 and 400 exceed the limit of 900, so both are scaled by 0.75 to 600 and 300,
// keeping their proportion.
void Screen::setReservedEdges(float bottom, float top) {
    const float h = float(height());
    bottom = std::max(0.0f, bottom);
    top = std::max(0.0f, top);
    // A strip too tall for the screen would leave the scene nothing: it is cut back.
    const float most = h * 0.9f;
    if (bottom + top > most) {
        const float k = most / (bottom + top);
        bottom *= k;
        top *= k;
    }
    Runtime::current().setReservedEdges(bottom, top);
}

float Screen::reservedBottom() { return Runtime::current().reservedBottom(); }
float Screen::reservedTop() { return Runtime::current().reservedTop(); }

// On a 1000 by 500 screen with 50 reserved at the bottom, the scene is 450 high and 900 wide,
// starting at (50, 50).
Rect Screen::sceneRect() {
    const float w = float(width()), h = float(height());
    const float bottom = reservedBottom(), top = reservedTop();
    if (bottom <= 0 && top <= 0) return {0, 0, w, h};
    // Scaled as a whole, so the scene keeps its shape and its layout.
    const float sh = h - bottom - top;
    const float sw = w * sh / h;
    return {(w - sw) * 0.5f, bottom, sw, sh};
}

}  // namespace engine
