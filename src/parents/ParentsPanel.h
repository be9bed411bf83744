#pragma once
// The parents' panel, opened behind the parental gate: music, effects and voice volumes, sound
// off, quieter music under voices, fullscreen (windowed runs only), the play-time limit and the
// "What this game sends" page. Every change goes to ParentsSettings at once. The game is frozen
// (a time freeze) while the panel is up; closing it leaves the scale the scene under it asks for.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/parents/ParentsSettings.h"

namespace Game::Scripts::Parents {

class ParentsPanel : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Parents Panel";
    static constexpr const char* kSendsTemplateName = "Parents Sends";
    // The studio's other apps, behind the same gate (authored with the cross-promotion views).
    static constexpr const char* kMoreAppsTemplateName = "Parents More Apps";
    static constexpr float kVolumeStep = 0.1f;

    static ParentsPanel* Open();
    static ParentsPanel* Current();
    static bool IsOpen() { return Current() != nullptr; }

    // Authored: Music, SFX, Voice in that order.
    std::array<engine::Ref<engine::Image>, 3> _volumeFill;
    std::array<engine::Ref<engine::Text>, 3> _volumeText;
    engine::Ref<engine::Image> _muteToggle, _duckToggle, _fullScreenToggle;
    engine::Ref<engine::GameObject> _fullScreenRow;
    std::array<engine::Ref<engine::Image>, ParentsSettings::kPlayLimits.size()> _limitChoice;
    engine::Ref<engine::Text> _limitText;
    // Hidden while one of the panel's own pages (sends, more apps) is over it, so only the page's
    // close button shows.
    engine::Ref<engine::GameObject> _closeButton;

    void StepVolume(ParentsSettings::Group g, int direction);
    void ToggleMute();
    void ToggleDuck();
    void ToggleFullScreen();
    void SetPlayLimit(int minutes);
    void OpenSends();
    void OpenMoreApps();
    void Close();
    void Refresh();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void restore();
    void openPage(const char* templateName, const char* what);
    engine::Ref<engine::GameObject> _page;
    bool _open = false;  // holds a time freeze while true
};

}  // namespace Game::Scripts::Parents
