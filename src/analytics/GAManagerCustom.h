#pragma once
// The game's own analytics events. No switches: every event is logged and sent. One instance per
// runtime, created on the first Instance() read, which also switches collection on.
#include <optional>
#include <string>
#include <vector>

#include "src/analytics/GAManager.h"

namespace JRB::FirebaseLib::FA {

class GAManagerCustom {
public:
    static GAManagerCustom* Instance();

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void LogEvent(const std::string& name, const std::optional<Parameter>& parameter = std::nullopt);
    void SetUserProperties(const std::string& name, const std::string& property);

    void TrackLevelStarted(int levelOrder);
    void TrackLevel(int order);
    void TrackSession(int levelOrder, int sessionOrder);
    void TrackLevelEnd(int levelOrder);
    void TrackMuteBgMusic(bool muted, const std::string& where);
    void TrackInterstitialAdShown(const std::string& shownAt);
    void TrackPlayerClickPlayButton();
    void TrackPlayerClickDropdownButton();
    void TrackPlayerDropItemRight(int levelOrder, const std::string& itemName);
    void TrackPlayerDropItemWrong(int levelOrder, const std::string& itemName);
    void TrackSpawnCountOnLevel(int levelOrder, int spawnCount);
    void TrackItemBeforeClickBack(int levelOrder, const std::string& item);
    void TrackPlayerQuitAtLevel(int levelOrder);
};

}  // namespace JRB::FirebaseLib::FA
