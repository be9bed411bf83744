#pragma once
// The analytics settings asset ("GA setting") and the advertising events. Its two switches:
// `debug` writes a "GA log" line per event, `sendTracking` actually sends it. One instance per
// runtime, loaded on the first Instance() read; a missing asset is reported once and the
// defaults (both on) are used, so callers never see a null.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace JRB::FirebaseLib::FA {

using Parameter = engine::AnalyticsParameter;

// Base names of the advertising events.
struct EventName {
    static constexpr const char* Interstitial_Pos = "inter_pos";
    static constexpr const char* Interstitial_Show = "inter_show";
    static constexpr const char* Interstitial_Click = "inter_click";
    static constexpr const char* RewardVideo_Pos = "rv_display";
    static constexpr const char* RewardVideo_Show = "rv_show";
    static constexpr const char* RewardVideo_Click = "rv_click";
    static constexpr const char* RewardInter_Pos = "ri_pos";
    static constexpr const char* RewardInter_Show = "ri_show";
    static constexpr const char* Icons_Display = "icons_display";
    static constexpr const char* Icons_Click = "icons_click";
    static constexpr const char* Native_Display = "native_display";
    static constexpr const char* Native_Click = "native_click";
};

class GAManager {
public:
    static constexpr const char* AssetName = "GA setting";

    bool debug = true;
    bool sendTracking = true;

    static GAManager* Instance();
    static void InitializeFirebaseAnalytics();
    // Start-up calls this so the asset is loaded and collection switched on early.
    static void Preload();

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void LogEvent(const std::string& name, const std::optional<Parameter>& parameter = std::nullopt);
    void SetUserProperties(const std::string& name, const std::string& property);

    void TrackPosInterAds(const std::string& pos);
    void TrackShowInterAds(const std::string& showPos, const std::string& adsNet);
    void TrackClickInterAds();
    void TrackDisplayRewardVideoAds(const std::string& displayPos);
    void TrackShowRewardVideoAds(const std::string& showPos, const std::string& adsNet);
    void TrackClickVideoRewardAds();
    void TrackPosRewardInterAds(const std::string& pos);
    void TrackShowRewardInterAds(const std::string& showPos);
    void TrackShowIcons();
    void TrackClickIcons();
    void TrackShowNative();
    void TrackClickNative();

    friend void from_json(const nlohmann::json& j, GAManager& g) {
        g.debug = j.value("debug", true);
        g.sendTracking = j.value("sendTracking", true);
    }

private:
    void logLine(const std::string& name) const;
};

}  // namespace JRB::FirebaseLib::FA
