#pragma once
// The one place that plays sound: a list of named clips, each with its own source on the
// manager's object, addressed by name. Persistent; a second manager destroys its own object.
// Every frame it sets each source's volume from its entry's volume and the grown-ups' settings for
// its mixer group (Music, SFX, Voice; mute), lowering the music while a voice plays.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/frame/audio/Sound.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Manager::All {

class AudioManager : public engine::Component {
public:
    std::vector<Sound> sounds;  // authored, in order

    // The live manager; null when none exists.
    static AudioManager* Instance();

    void Play(const std::string& name);
    void Stop(const std::string& name);
    void Pause(const std::string& name);
    void StopAll();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    // The music's current duck factor: 1, or down to the settings' duck level while a voice plays.
    float MusicDuck() const { return _duck; }
    static constexpr float kDuckSeconds = 0.25f;  // time to duck fully or recover

    static void Play_BGM_MainMenu();
    static void Stop_BGM_MainMenu();
    static void Play_BGM_RandomGameplay();
    static void Stop_BGM_Gameplay();
    static void Play_BGM_RandomVoice();
    static void Play_SFX_Scary();
    static void Play_SFX_Button();
    static void Play_SFX_DropFail();
    static void Play_SFX_FinishMiniGame();
    static void Play_SFX_FinishRoom();
    static void Play_SFX_BowlPutDown();
    static void Play_SFX_DropCorrect();
    static void Stop_SFX_DropCorrect();
    static void Play_SFX_Wrong();
    static void Play_SFX_PopUp();
    static void Play_SFX_Drag();
    static void Stop_SFX_Drag();
    static void Play_SFX_BusOpenDoor();
    static void Stop_SFX_BusOpenDoor();
    static void Play_SFX_RemoveBus();
    static void Stop_SFX_RemoveBus();
    static void Play_SFX_TrungMocRa();
    static void Stop_SFX_TrungMocRa();
    static void Play_SFX_TachTrung();
    static void Stop_SFX_TachTrung();
    static void Play_SFX_MoTrung();
    static void Stop_SFX_MoTrung();
    static void Play_SFX_Spawn();
    static void Play_SFX_Nem();
    static void Play_SFX_AnMung();
    static void Play_SFX_CoiTau();
    static void Play_Voice_Color(ItemColor color);
    static void Play_Voice_Thanks(Gender gender);
    static void Play_Voice_Fail(Gender gender);
    static void Play_Voice_Hello();
    static void Play_Voice_Goodbye();
    static void Play_Voice_Wow();
    static void Play_Voice_Teacher();
    static void Play_Voice_Cuoi();
    static void Play_Voice_Hooray();
    static void Play_Voice_GoodbyeTeam();
    static void Play_Voice_Intro1();
    static void Play_Voice_Intro2();

private:
    Sound* find(const std::string& name);
    std::vector<int> _groups;  // mixer group of each sound, in list order
    float _duck = 1;
};

}  // namespace Game::Scripts::Manager::All
