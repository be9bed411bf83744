#pragma once
// Plain records of the simulated ad network SDK: errors, paid values, rewards, sizes, the request
// configuration and the initialisation status. See AdNetwork.h.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* adFormatName(AdFormat f);  // "banner", "interstitial", "rewarded", "app_open"

struct AdError {
    int code = 0;
    std::string message;
};

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;  // the mediation adapter that served the advert
    std::string description() const { return "{ResponseId: " + responseId + ", Adapter: " + adapterClassName + "}"; }
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
const char* contentRatingName(MaxAdContentRating r);

struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

// An ad request carries nothing in this game (no keywords, no extras).
struct AdRequest {};

enum class AdPosition { Top, Bottom };

// A banner size in reference pixels (the screen is 1080 tall). A full-width size spans the screen.
struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;
    static AdSize smartBanner() { return {0, 50, true}; }
    static AdSize banner() { return {320, 50, false}; }
    static AdSize iabBanner() { return {468, 60, false}; }
    static AdSize leaderboard() { return {728, 90, false}; }
    static AdSize mediumRectangle() { return {300, 250, false}; }
    bool operator==(const AdSize&) const = default;
};

}  // namespace engine::ads
