// house-ad-server: the development house-ad server (see HouseAdServer.h for the protocol).
//
//   house-ad-server [--port N] [--port-file FILE] [--catalogue FILE] [--files DIR] [--counts FILE]
//                   [--api-key KEY] [--config FILE] [--misbehave MODE] [--quiet] [--host ADDRESS]
//                   [--redirect-to URL] [--trickle-seconds S]
//
// The access key is --api-key, else $ZUBBY_HOUSE_AD_KEY, else the "apiKey" of the game's
// "VeyAds config" settings asset of the build tree (--config), so the development game and this
// server agree.
#include <arpa/inet.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/house-ad-server/HouseAdServer.h"

namespace {

// Shared by the signal handler and server.wait(), which polls it.
std::atomic<bool> gStop{false};
// Only stores the flag, since very little is allowed inside a signal handler; the shutdown itself
// runs in main().
void onSignal(int) { gStop = true; }

// An empty XDG_DATA_HOME is treated like an unset one. Without HOME too, the counts go below
// /tmp/.local/share.
std::string defaultCounts() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : "/tmp") + "/.local/share";
    return base + "/zubby-house-ad-server/counts.json";
}

int usage() {
    std::cerr << "usage: house-ad-server [--port N] [--port-file FILE] [--catalogue FILE] [--files DIR]\n"
                 "                       [--counts FILE] [--api-key KEY] [--config FILE]\n"
                 "                       [--misbehave none|http500|code404|notjson|stall|cutoff|oversized|\n"
                 "                                    redirect|redirectfiles|trickle|tricklefiles]\n"
                 "                       [--quiet] [--host 127.0.0.x] [--redirect-to URL] [--trickle-seconds S]\n";
    // 2 stands for a bad command line; main() returns 1 when the server cannot start.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    house_ads::ServerOptions o;
    o.port = 8765;
    o.catalogue = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/catalogue.json";
    o.countsFile = defaultCounts();
    std::string config = std::string(ZUBBY_SOURCE_DIR) + "/dev-resources/settings/VeyAds config.json";
    std::string portFile;
    house_ads::Misbehaviour mode = house_ads::Misbehaviour::None;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on, so the value is not taken for the next option. An option at the very end
        // yields an empty string instead of reading past argv.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--port")
            o.port = std::atoi(value().c_str());
        else if (a == "--port-file")
            portFile = value();
        else if (a == "--catalogue")
            o.catalogue = value();
        else if (a == "--files")
            o.filesDir = value();
        else if (a == "--counts")
            o.countsFile = value();
        else if (a == "--api-key")
            o.apiKey = value();
        else if (a == "--config")
            config = value();
        else if (a == "--quiet")
            o.quiet = true;
        else if (a == "--host")
            o.host = value();
        else if (a == "--redirect-to")
            o.redirectTo = value();
        else if (a == "--trickle-seconds")
            o.trickleSeconds = std::atof(value().c_str());
        else if (a == "--misbehave") {
            if (!house_ads::parseMisbehaviour(value(), mode)) return usage();
        } else
            return usage();
    }
    // A development server: it never listens beyond this machine.
    in_addr v4{};
    if (!(::inet_pton(AF_INET, o.host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127) && o.host != "::1") {
        std::cerr << "house-ad-server: --host must be a loopback address (127.x.x.x or ::1)\n";
        return 2;
    }
    // Each source is tried only while the key is still empty, so the command line wins over the
    // environment and that over the settings file.
    if (o.apiKey.empty())
        if (const char* k = std::getenv("ZUBBY_HOUSE_AD_KEY")) o.apiKey = k;
    if (o.apiKey.empty()) {
        std::ifstream in(config);
        // An unreadable or broken file gives a discarded value and leaves the key empty; start()
        // then fails with its own message.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("apiKey") && j["apiKey"].is_string()) o.apiKey = j["apiKey"];
    }
    house_ads::HouseAdServer server(o);
    // Set before start(), so the first request already meets the chosen mode.
    server.setMisbehaviour(mode);
    std::string error;
    if (!server.start(error)) {
        std::cerr << "house-ad-server: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (!portFile.empty()) {
        // Written aside and renamed, so a script waiting for the file does not read it half
        // written. It comes after start() because only then is the port known when --port is 0.
        std::string tmp = portFile + ".tmp";
        std::ofstream(tmp) << server.port() << "\n";
        std::rename(tmp.c_str(), portFile.c_str());
    }
    std::cout << "house-ad-server: listening on " << server.baseUrl() << " (misbehaviour: " << house_ads::toString(mode)
              << ", counts in " << o.countsFile << ")" << std::endl;
    server.wait(gStop);
    // Stops explicitly so that the last counts are saved before the port file disappears.
    server.stop();
    if (!portFile.empty()) std::remove(portFile.c_str());
    return 0;
}
