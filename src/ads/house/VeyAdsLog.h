#pragma once
// The ads subsystem's log lines, as the facade writes them: green information lines when the
// owning settings asset's log switch is on, red error lines always. The facade's own Log/LogError
// will take these over once it lands; the text is the same.
#include <string>

#include "engine/core/Log.h"

namespace JRB::Ads {

inline void AdsLog(const std::string& title, const std::string& msg, bool enableLog) {
    if (enableLog) engine::Log::info("<color=green>Ads log [" + title + "]:</color> " + msg);
}

inline void AdsLogError(const std::string& title, const std::string& msg) {
    engine::Log::error("<color=red>Ads log [" + title + "]:</color> " + msg);
}

}  // namespace JRB::Ads
