/*
 * Keeps the parents' choices and today's play time, backed by SettingsStore. The constructor loads
 * the stored values and replaces unusable ones; after that the setters update the value in use and
 * the store together. TickPlayTime adds up play time, has rollDay look for a change of date about
 * once a second, and calls SavePlayTime when enough unsaved time has gathered.
 */
#include "src/parents/ParentsSettings.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"

namespace Game::Scripts::Parents {

using engine::SettingsStore;

namespace {
// Null for Other, which has no stored volume: SetVolume ignores that group and it stays at 1.
const char* volumeKey(ParentsSettings::Group g) {
    switch (g) {
        case ParentsSettings::Group::Music:
            return ParentsSettings::kMusicKey;
        case ParentsSettings::Group::SFX:
            return ParentsSettings::kSfxKey;
        case ParentsSettings::Group::Voice:
            return ParentsSettings::kVoiceKey;
        default:
            return nullptr;
    }
}
// A hand-edited or corrupt store must not make the game silent forever or blast it.
float sane(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

ParentsSettings& ParentsSettings::Get() {
    using Slot = engine::RuntimeSlot<ParentsSettings>;
    return *Slot::get([] { Slot::set(std::make_unique<ParentsSettings>()); });
}

ParentsSettings::Group ParentsSettings::GroupOf(std::string_view name) {
    if (name == "Music") return Group::Music;
    if (name == "SFX") return Group::SFX;
    if (name == "Voice") return Group::Voice;
    return Group::Other;
}

const char* ParentsSettings::GroupName(Group g) {
    switch (g) {
        case Group::Music:
            return "Music";
        case Group::SFX:
            return "SFX";
        case Group::Voice:
            return "Voice";
        default:
            return "";
    }
}

ParentsSettings::ParentsSettings() {
    for (Group g : {Group::Music, Group::SFX, Group::Voice})
        _volume[size_t(g)] = sane(SettingsStore::getFloat(volumeKey(g), 1.0f));
    _muted = SettingsStore::getInt(kMuteKey, 0) != 0;
    _duck = SettingsStore::getInt(kDuckKey, 1) != 0;
    const int limit = SettingsStore::getInt(kPlayLimitKey, 0);
    // Only a value listed in kPlayLimits is kept; a stored 15 becomes 0, no limit.
    _playLimit = std::find(kPlayLimits.begin(), kPlayLimits.end(), limit) != kPlayLimits.end() ? limit : 0;
    _day = Today();
    // The saved seconds count only with today's date beside them; otherwise _played stays 0.
    if (SettingsStore::getString(kPlayDayKey) == _day) {
        const float saved = SettingsStore::getFloat(kPlayedKey, 0);
        _played = std::isfinite(saved) && saved > 0 ? double(saved) : 0.0;
    }
    if (SettingsStore::hasKey(kFullScreenKey) && !engine::Runtime::current().fullScreenFixed())
        engine::Screen::setFullScreen(SettingsStore::getInt(kFullScreenKey, 0) != 0);
}

bool ParentsSettings::FullScreen() const { return engine::Screen::fullScreen(); }

std::string ParentsSettings::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void ParentsSettings::rollDay() {
    std::string today = Today();
    if (today == _day) return;
    _day = std::move(today);
    _played = 0;
    // TickPlayTime calls this before its own save check, so reaching the threshold here makes it
    // save in that same call.
    _unsaved = kSaveEverySeconds;  // written at once
}

void ParentsSettings::TickPlayTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // A long gap between frames adds at most kMaxDelta, so it cannot use up the limit in one go.
    seconds = std::min(seconds, double(engine::Time::kMaxDelta));
    _sinceDayCheck += seconds;
    if (_sinceDayCheck >= 1) {
        _sinceDayCheck = 0;
        // Runs before the seconds are added, so this frame counts towards the new day.
        rollDay();
    }
    _played += seconds;
    _unsaved += seconds;
    if (_unsaved >= kSaveEverySeconds) SavePlayTime();
}

void ParentsSettings::SavePlayTime() {
    _unsaved = 0;
    SettingsStore::setString(kPlayDayKey, _day);
    SettingsStore::setFloat(kPlayedKey, float(_played));
}

void ParentsSettings::SetVolume(Group g, float v) {
    const char* key = volumeKey(g);
    if (!key) return;
    _volume[size_t(g)] = sane(v);
    SettingsStore::setFloat(key, _volume[size_t(g)]);
}

void ParentsSettings::SetMuted(bool on) {
    _muted = on;
    SettingsStore::setInt(kMuteKey, on ? 1 : 0);
}

void ParentsSettings::SetDuckMusic(bool on) {
    _duck = on;
    SettingsStore::setInt(kDuckKey, on ? 1 : 0);
}

void ParentsSettings::SetFullScreen(bool on) {
    SettingsStore::setInt(kFullScreenKey, on ? 1 : 0);
    engine::Screen::setFullScreen(on);
}

void ParentsSettings::SetPlayLimitMinutes(int minutes) {
    _playLimit = std::find(kPlayLimits.begin(), kPlayLimits.end(), minutes) != kPlayLimits.end() ? minutes : 0;
    SettingsStore::setInt(kPlayLimitKey, _playLimit);
    // Brings _day up to date first, so the zero is saved under today's date.
    rollDay();
    // Cleared on the same day too: with 25 minutes played, a newly chosen limit of 20 would
    // otherwise be up at once.
    _played = 0;
    SavePlayTime();
}

}  // namespace Game::Scripts::Parents
