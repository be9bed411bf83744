#pragma once
// The development house-ad server, run in process on a free loopback port for the house-ad
// tests, and a helper that runs frames until something has happened.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/net/HttpRequest.h"
#include "src/ads/house/VeyAdsConfig.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "support/TestRuntime.h"
#include "tools/house-ad-server/HouseAdServer.h"

namespace testing_support {

inline const std::string kShippedKey = "zubby-dev-9f3c2a7e41b8";  // the apiKey of the shipped "VeyAds config"

struct DevServer {
    std::string stateDir = makeTempDir("house-ad-server");
    house_ads::HouseAdServer server;

    explicit DevServer(std::string countsFile = {}, const std::function<void(house_ads::ServerOptions&)>& tweak = {})
        : server([&] {
              house_ads::ServerOptions o;
              o.catalogue = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/catalogue.json";
              o.countsFile = countsFile.empty() ? stateDir + "/counts.json" : countsFile;
              o.apiKey = kShippedKey;
              o.stallSeconds = 20;
              o.quiet = true;
              if (tweak) tweak(o);
              return o;
          }()) {
        std::string error;
        if (!server.start(error)) throw std::runtime_error(error);
        ::setenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv, server.baseUrl().c_str(), 1);
    }
    ~DevServer() {
        ::unsetenv(JRB::Ads::VeyAdsConfig::UrlOverrideEnv);
        server.stop();
    }
};

// Steps 1/60 s frames (with a short real pause, so servers on other threads get to answer) until
// `done` holds or `maxSeconds` of real time pass. Returns done().
inline bool runUntil(engine::Runtime& rt, const std::function<bool()>& done, double maxSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        rt.step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

inline void shortTimeouts(engine::Runtime& rt) { rt.service<engine::HttpService>().defaultTimeouts = {2.0, 0.5}; }

// Replaces this runtime's "VeyAds config" with an edited copy of the shipped one.
inline void editConfig(const std::function<void(JRB::Ads::VeyAdsConfig&)>& edit) {
    JRB::Ads::VeyAdsConfig c = *JRB::Ads::VeyAdsNetworking::Config();
    edit(c);
    engine::RuntimeSlot<JRB::Ads::VeyAdsConfig>::set(std::make_unique<JRB::Ads::VeyAdsConfig>(c));
}

}  // namespace testing_support
