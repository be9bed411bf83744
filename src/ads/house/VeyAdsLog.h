#pragma once
// The house-ad side's log lines go through the facade's Log / LogError (one format for all ads).
#include <string>

#include "src/ads/AdsManager.h"

namespace JRB::Ads {

inline void AdsLog(const std::string& title, const std::string& msg, bool enableLog) {
    AdsManager::Log(title, msg, enableLog);
}

inline void AdsLogError(const std::string& title, const std::string& msg) { AdsManager::LogError(title, msg); }

}  // namespace JRB::Ads
