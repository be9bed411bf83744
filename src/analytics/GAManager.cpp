/*
 * Passes advertising events and user properties to the analytics service, subject to the two
 * switches. The Track methods only build an event name and hand it to LogEvent, which writes the
 * debug line first and then sends. The first Instance() read loads the settings and turns
 * collection on. The service is looked up again at each send, so no pointer to it is kept here.
 */
#include "src/analytics/GAManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/RuntimeSlot.h"
#include "src/toolkit/LoadSource.h"

namespace JRB::FirebaseLib::FA {

GAManager* GAManager::Instance() {
    // The loaded asset lives with the runtime, so every runtime (every test) starts afresh.
    return engine::RuntimeSlot<GAManager>::get(&InitializeFirebaseAnalytics);
}

void GAManager::InitializeFirebaseAnalytics() {
    using JRB::Common::LoadSource;
    auto loaded = LoadSource::LoadObjectOr<GAManager>(AssetName, "Missing GA setting SO in Resources folder");
    engine::RuntimeSlot<GAManager>::set(std::make_unique<GAManager>(loaded));
    // Collection is turned on whatever sendTracking says; that switch is tested at each send
    // instead.
    engine::Runtime::current().service<engine::AnalyticsService>().setAnalyticsCollectionEnabled(true);
}

void GAManager::Preload() { Instance(); }

void GAManager::logLine(const std::string& name) const {
    if (debug) engine::Log::info("<color=yellow>GA log:</color> " + name);
}

void GAManager::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    logLine(name);
    if (sendTracking) engine::Runtime::current().service<engine::AnalyticsService>().logEvent(name, parameters);
}

void GAManager::LogEvent(const std::string& name, const std::optional<Parameter>& parameter) {
    logLine(name);
    // The switches are independent: the log line above is written even when nothing is sent.
    if (!sendTracking) return;
    auto& service = engine::Runtime::current().service<engine::AnalyticsService>();
    if (parameter)
        service.logEvent(name, {*parameter});
    else
        service.logEvent(name);
}

void GAManager::SetUserProperties(const std::string& name, const std::string& property) {
    // The log joins the two with an underscore, so "age" and "5" read age_5, while the service
    // receives them as separate values.
    if (debug) engine::Log::info("<color=blue>GA properties:</color> " + name + "_" + property);
    if (sendTracking) engine::Runtime::current().service<engine::AnalyticsService>().setUserProperty(name, property);
}

// A call with a name alone resolves to the optional-parameter overload, the one with a default, so
// these events carry no parameters.
void GAManager::TrackPosInterAds(const std::string& pos) { LogEvent("inter_pos_" + pos); }
// The network precedes the position in the name, the reverse of the argument order: ("shop",
// "netA") gives inter_show_netA_shop. Both are strings, so swapped arguments still compile.
void GAManager::TrackShowInterAds(const std::string& showPos, const std::string& adsNet) {
    LogEvent("inter_show_" + adsNet + "_" + showPos);
}
void GAManager::TrackClickInterAds() { LogEvent("inter_click"); }
void GAManager::TrackDisplayRewardVideoAds(const std::string& displayPos) { LogEvent("rv_display_" + displayPos); }
void GAManager::TrackShowRewardVideoAds(const std::string& showPos, const std::string& adsNet) {
    LogEvent("rv_show_" + adsNet + "_" + showPos);
}
void GAManager::TrackClickVideoRewardAds() { LogEvent("rv_click"); }
void GAManager::TrackPosRewardInterAds(const std::string& pos) { LogEvent("ri_pos_" + pos); }
// Unlike the interstitial and reward video show events, this name carries no ad network.
void GAManager::TrackShowRewardInterAds(const std::string& showPos) { LogEvent("ri_show_" + showPos); }
void GAManager::TrackShowIcons() { LogEvent("icons_display"); }
void GAManager::TrackClickIcons() { LogEvent("icons_click"); }
void GAManager::TrackShowNative() { LogEvent("native_display"); }
void GAManager::TrackClickNative() { LogEvent("native_click"); }

}  // namespace JRB::FirebaseLib::FA
