/*
 * Turns moments of play into flat event names and sends them to the analytics service. The Track
 * methods pack their values into the name itself and call LogEvent without parameters, so levels
 * and items can be told apart only by name. LogEvent writes its log line first and then sends.
 * Text given to a Track method is lower-cased, while a name passed straight to LogEvent goes out
 * as it is.
 */
#include "src/analytics/GAManagerCustom.h"

#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/RuntimeSlot.h"

namespace JRB::FirebaseLib::FA {

namespace {
engine::AnalyticsService& analytics() { return engine::Runtime::current().service<engine::AnalyticsService>(); }

// ASCII only: event names must not depend on the machine's locale.
std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, and a plain
    // char can be negative for bytes outside ASCII. `s` is a copy, so the caller's string keeps
    // its case.
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

GAManagerCustom* GAManagerCustom::Instance() {
    return engine::RuntimeSlot<GAManagerCustom>::get([] {
        engine::RuntimeSlot<GAManagerCustom>::set(std::make_unique<GAManagerCustom>());
        analytics().setAnalyticsCollectionEnabled(true);
    });
}

void GAManagerCustom::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    engine::Log::info("<color=yellow>GA log:</color> " + name);
    analytics().logEvent(name, parameters);
}

void GAManagerCustom::LogEvent(const std::string& name, const std::optional<Parameter>& parameter) {
    engine::Log::info("<color=yellow>GA log:</color> " + name);
    if (parameter)
        analytics().logEvent(name, {*parameter});
    else
        analytics().logEvent(name);
}

void GAManagerCustom::SetUserProperties(const std::string& name, const std::string& property) {
    analytics().setUserProperty(name, property);
}

void GAManagerCustom::TrackLevelStarted(int levelOrder) { LogEvent("play_level_" + std::to_string(levelOrder)); }
// The item and spawn events below begin with the same level_ and number, so a search by the prefix
// level_1 also finds those, as well as level_12.
void GAManagerCustom::TrackLevel(int order) { LogEvent("level_" + std::to_string(order)); }
// Level first, then session: (3, 2) gives session_3_2. The underscore between them keeps (1, 12)
// and (11, 2) apart.
void GAManagerCustom::TrackSession(int levelOrder, int sessionOrder) {
    LogEvent("session_" + std::to_string(levelOrder) + "_" + std::to_string(sessionOrder));
}
void GAManagerCustom::TrackLevelEnd(int levelOrder) { LogEvent("done_level_" + std::to_string(levelOrder)); }
// The place leads the name: (true, "MainMenu") gives mainmenu_mute_background_music. The brackets
// around the choice are needed because + binds tighter than ?:.
void GAManagerCustom::TrackMuteBgMusic(bool muted, const std::string& where) {
    LogEvent(lower(where) + (muted ? "_mute_background_music" : "_unmute_background_music"));
}
void GAManagerCustom::TrackInterstitialAdShown(const std::string& shownAt) {
    LogEvent(lower(shownAt) + "_show_ads_inter");
}
void GAManagerCustom::TrackPlayerClickPlayButton() { LogEvent("mainmenu_play_button_clicked"); }
void GAManagerCustom::TrackPlayerClickDropdownButton() { LogEvent("mainmenu_dropdown_button_clicked"); }
// (4, "Apple") gives level_4_apple_correct. The wrong-drop and back events share this shape and
// differ only in the last word.
void GAManagerCustom::TrackPlayerDropItemRight(int levelOrder, const std::string& itemName) {
    LogEvent("level_" + std::to_string(levelOrder) + "_" + lower(itemName) + "_correct");
}
void GAManagerCustom::TrackPlayerDropItemWrong(int levelOrder, const std::string& itemName) {
    LogEvent("level_" + std::to_string(levelOrder) + "_" + lower(itemName) + "_wrong");
}
// The count is part of the name, so each different count is an event of its own: level 4 with 7
// spawns gives level_4_7_spawn.
void GAManagerCustom::TrackSpawnCountOnLevel(int levelOrder, int spawnCount) {
    LogEvent("level_" + std::to_string(levelOrder) + "_" + std::to_string(spawnCount) + "_spawn");
}
void GAManagerCustom::TrackItemBeforeClickBack(int levelOrder, const std::string& item) {
    LogEvent("level_" + std::to_string(levelOrder) + "_" + lower(item) + "_back");
}
void GAManagerCustom::TrackPlayerQuitAtLevel(int levelOrder) { LogEvent("quit_level_" + std::to_string(levelOrder)); }

}  // namespace JRB::FirebaseLib::FA
