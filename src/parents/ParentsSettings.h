#pragma once
// What a grown-up sets in the parents' panel, kept in the settings store (each change is written
// at once) and read by the audio manager, the window and the play-time limit. One per runtime.
//
// Play time is counted per day: real seconds of running frames (GameManager ticks it), kept in
// the store with the day they belong to (written every kSaveEverySeconds and when the app pauses
// or quits), so a restart the same day goes on from where it was; a new day starts from 0. Once
// the limit is up only a grown-up's choice in the parents' panel lifts it: choosing a limit
// starts the day's count afresh, choosing none lifts it.
//
//
//   auto& s = ParentsSettings::Get();
//   s.SetVolume(ParentsSettings::Group::Music, 0.5f);
//   float g = s.Gain(ParentsSettings::Group::Voice);   // volume, 0 while muted
#include <array>
#include <string>
#include <string_view>

namespace Game::Scripts::Parents {

class ParentsSettings {
public:
    // The sound list's mixer groups ("output" of content/audio/sounds.json).
    enum class Group { Music = 0, SFX = 1, Voice = 2, Other = 3 };
    static constexpr std::array<int, 4> kPlayLimits{0, 10, 20, 30};  // minutes; 0 = no limit

    static ParentsSettings& Get();
    static Group GroupOf(std::string_view outputName);
    static const char* GroupName(Group g);

    ParentsSettings();

    float Volume(Group g) const { return _volume[size_t(g)]; }
    void SetVolume(Group g, float v);
    bool Muted() const { return _muted; }
    void SetMuted(bool on);
    // Music drops to kDuckLevel of its volume while a voice plays (on by default).
    bool DuckMusic() const { return _duck; }
    void SetDuckMusic(bool on);
    // What a source of the group plays at, times its own volume: 0 while muted.
    float Gain(Group g) const { return _muted ? 0.0f : _volume[size_t(g)]; }
    // The window's mode (the backend's, from the command line or the install), changed here for
    // good; a saved choice applies from the next start unless the command line picks the mode.
    bool FullScreen() const;
    void SetFullScreen(bool on);
    int PlayLimitMinutes() const { return _playLimit; }
    void SetPlayLimitMinutes(int minutes);  // one of kPlayLimits, else 0
    // Today's play time in seconds.
    double PlayedSeconds() const { return _played; }
    bool PlayTimeUp() const { return _playLimit > 0 && _played >= _playLimit * 60.0; }
    // One frame of play: adds `seconds` (clamped to a frame's worth) and writes the count now and
    // then. A new day starts the count from 0.
    void TickPlayTime(double seconds);
    void SavePlayTime();
    // The local date, "YYYY-MM-DD".
    static std::string Today();

    static constexpr float kDuckLevel = 0.35f;
    // Store keys.
    static constexpr const char* kMusicKey = "ParentsVolumeMusic";
    static constexpr const char* kSfxKey = "ParentsVolumeSFX";
    static constexpr const char* kVoiceKey = "ParentsVolumeVoice";
    static constexpr const char* kMuteKey = "ParentsMute";
    static constexpr const char* kDuckKey = "ParentsDuckMusic";
    static constexpr const char* kFullScreenKey = "ParentsFullScreen";
    static constexpr const char* kPlayLimitKey = "ParentsPlayLimit";
    static constexpr const char* kPlayedKey = "ParentsPlayedSeconds";
    static constexpr const char* kPlayDayKey = "ParentsPlayDay";
    static constexpr double kSaveEverySeconds = 5;

private:
    std::array<float, 4> _volume{1, 1, 1, 1};
    bool _muted = false, _duck = true;
    void rollDay();
    int _playLimit = 0;
    double _played = 0, _unsaved = 0, _sinceDayCheck = 0;
    std::string _day;
};

}  // namespace Game::Scripts::Parents
