/*
 * Plays named sounds through one AudioSource per list entry. onCreate builds the sources and a
 * matching list of mixer groups, and onUpdate recomputes the volumes. The static calls find the
 * live manager and pass a fixed or drawn name to Play or Stop; with no manager they do nothing.
 * The sounds list must be filled before onCreate and keep its order afterwards, since sources are
 * made once and groups are matched by index.
 */
#include "src/frame/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/parents/ParentsSettings.h"

namespace Game::Scripts::Manager::All {

using engine::AudioSource;
using Game::Scripts::Parents::ParentsSettings;

namespace {
engine::Ref<AudioManager> g_instance;

void play(const char* name) {
    if (auto* m = AudioManager::Instance()) m->Play(name);
}
void stop(const char* name) {
    if (auto* m = AudioManager::Instance()) m->Stop(name);
}
}  // namespace

// A manager already marked for destruction counts as gone, so a new one created before the old one
// disappears can still register.
AudioManager* AudioManager::Instance() {
    AudioManager* m = g_instance.get();
    return (m && !m->destroyRequested()) ? m : nullptr;
}

void AudioManager::onCreate() {
    if (!Instance())
        g_instance = this;
    else
        engine::GameObject::destroy(gameObject());
    engine::Runtime::current().scenes().dontDestroyOnLoad(gameObject());
    for (auto& s : sounds) {
        auto* src = gameObject()->addComponent<AudioSource>();
        src->clip = s.clip;
        src->outputGroup = s.output;
        src->volume = s.volume;
        src->pitch = s.pitch;
        src->loop = s.loop;
        s.source = src;
        // The group is worked out once here because onUpdate needs it every frame; entry i of
        // _groups belongs to entry i of sounds.
        _groups.push_back(int(ParentsSettings::GroupOf(s.output)));
    }
    onUpdate();  // a source started before the first frame already plays at the grown-ups' volume
}

void AudioManager::onUpdate() {
    const auto& settings = ParentsSettings::Get();
    bool voice = false;
    // Both lengths bound the loop, so an entry appended to sounds after creation is passed over
    // instead of reading beyond _groups.
    for (size_t i = 0; i < sounds.size() && i < _groups.size(); ++i)
        if (_groups[i] == int(ParentsSettings::Group::Voice))
            if (AudioSource* src = sounds[i].source.get(); src && src->isPlaying()) voice = true;
    // Real time: a voice over a frozen game (time scale 0) still ducks the music.
    const float target = voice && settings.DuckMusic() ? ParentsSettings::kDuckLevel : 1.0f;
    // The whole way between 1 and the duck level takes kDuckSeconds, whatever that level is: with
    // 0.25 s, a frame of 0.05 s moves a fifth of the way.
    const float step = (1.0f - ParentsSettings::kDuckLevel) * engine::Time::unscaledDeltaTime() / kDuckSeconds;
    // Moves from the current value, so a voice ending halfway through the fade turns it round
    // without a jump. The min and max stop a long frame from overshooting the target, and once
    // there the value stays put.
    _duck = _duck < target ? std::min(target, _duck + step) : std::max(target, _duck - step);
    for (size_t i = 0; i < sounds.size() && i < _groups.size(); ++i) {
        AudioSource* src = sounds[i].source.get();
        if (!src) continue;
        const auto group = ParentsSettings::Group(_groups[i]);
        // Starts from the authored volume, not from the source's current one; otherwise the gain
        // and duck factors would multiply again each frame.
        float v = sounds[i].volume * settings.Gain(group);
        if (group == ParentsSettings::Group::Music) v *= _duck;
        if (src->volume != v) src->setVolume(v);
    }
}

// Only the registered manager clears the reference, so the end of a duplicate leaves the live one
// reachable.
void AudioManager::onDestroy() {
    if (g_instance.get() == this) g_instance.reset();
}

// The first entry with the name wins, so a later duplicate cannot be reached by name. The pointer
// refers into the sounds vector and must not be kept across a change to that list.
Sound* AudioManager::find(const std::string& name) {
    for (auto& s : sounds)
        if (s.name == name) return &s;
    engine::Log::warning("Sound: " + name + " not found!");
    return nullptr;
}

// A sound that is still playing carries on and is not restarted; to start it from the beginning,
// call Stop first.
void AudioManager::Play(const std::string& name) {
    Sound* s = find(name);
    if (!s) return;
    AudioSource* src = s->source.get();
    if (!src || src->isPlaying()) return;
    src->play();
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* s = find(name))
        if (AudioSource* src = s->source.get()) src->stop();
}

void AudioManager::Pause(const std::string& name) {
    if (Sound* s = find(name))
        if (AudioSource* src = s->source.get()) src->pause();
}

// Goes through the sources directly rather than by name, so no lookup can fail and log a warning.
void AudioManager::StopAll() {
    for (auto& s : sounds)
        if (AudioSource* src = s.source.get()) src->stop();
}

// The names passed here and below are lookup keys that must equal a list entry's name letter for
// letter; a mismatch logs a warning and stays silent.
void AudioManager::Play_BGM_MainMenu() { play("MainMenu"); }
void AudioManager::Stop_BGM_MainMenu() { stop("MainMenu"); }
void AudioManager::Play_BGM_RandomGameplay() {
    int n = engine::Random::range(1, 4);  // 1 to 3 inclusive
    if (auto* m = Instance()) m->Play("GAME" + std::to_string(n));
}
void AudioManager::Stop_BGM_Gameplay() {
    stop("Gameplay0");
    stop("Gameplay1");
}
// Each draw is independent. Drawing a voice that is still playing changes nothing, while a
// different one starts alongside it, as nothing here stops the earlier one.
void AudioManager::Play_BGM_RandomVoice() {
    int n = engine::Random::range(1, 9);  // 1 to 8 inclusive
    if (auto* m = Instance()) m->Play("Random" + std::to_string(n));
}
void AudioManager::Play_SFX_Scary() { play("Scary"); }
void AudioManager::Play_SFX_Button() { play("Button"); }
void AudioManager::Play_SFX_DropFail() { play("DropFail"); }
void AudioManager::Play_SFX_FinishMiniGame() { play("Finish_MiniGame"); }
void AudioManager::Play_SFX_FinishRoom() { play("Finish_Room"); }
void AudioManager::Play_SFX_BowlPutDown() { play("Bowl_PutDown"); }
void AudioManager::Play_SFX_DropCorrect() { play("True"); }
void AudioManager::Stop_SFX_DropCorrect() { stop("True"); }
void AudioManager::Play_SFX_Wrong() { play("WrongItem"); }
void AudioManager::Play_SFX_PopUp() { play("Popup"); }
void AudioManager::Play_SFX_Drag() { play("Drag"); }
void AudioManager::Stop_SFX_Drag() { stop("Drag"); }
void AudioManager::Play_SFX_BusOpenDoor() { play("MoCuaXe"); }
void AudioManager::Stop_SFX_BusOpenDoor() { stop("MoCuaXe"); }
void AudioManager::Play_SFX_RemoveBus() { play("XeBus"); }
void AudioManager::Stop_SFX_RemoveBus() { stop("XeBus"); }
void AudioManager::Play_SFX_TrungMocRa() { play("TrungMocRa"); }
void AudioManager::Stop_SFX_TrungMocRa() { stop("TrungMocRa"); }
void AudioManager::Play_SFX_TachTrung() { play("TachTrung"); }
void AudioManager::Stop_SFX_TachTrung() { stop("TachTrung"); }
void AudioManager::Play_SFX_MoTrung() { play("MoTrung"); }
void AudioManager::Stop_SFX_MoTrung() { stop("MoTrung"); }
void AudioManager::Play_SFX_Spawn() { play("Spawn"); }
void AudioManager::Play_SFX_Nem() { play("Nem"); }
void AudioManager::Play_SFX_AnMung() { play("AnMung"); }
void AudioManager::Play_SFX_CoiTau() { play("CoiTau"); }

// A colour without a case is silent and logs nothing, because no lookup is made for it.
void AudioManager::Play_Voice_Color(ItemColor color) {
    switch (color) {
        case ItemColor::Red:
            play("Red");
            break;
        case ItemColor::Whilte:
            play("White");
            break;
        case ItemColor::Orange:
            play("Orange");
            break;
        case ItemColor::Violet:
            play("Violet");
            break;
        default:
            break;
    }
}
// Any value other than Boy or Girl plays nothing; Play_Voice_Fail follows the same rule.
void AudioManager::Play_Voice_Thanks(Gender gender) {
    if (gender == Gender::Boy)
        play("ThankyouBoy");
    else if (gender == Gender::Girl)
        play("ThankyouGirl");
}
void AudioManager::Play_Voice_Fail(Gender gender) {
    if (gender == Gender::Boy)
        play("FailBoy");
    else if (gender == Gender::Girl)
        play("FailGirl");
}
void AudioManager::Play_Voice_Hello() { play("Hello"); }
void AudioManager::Play_Voice_Goodbye() { play("Googbye"); }
void AudioManager::Play_Voice_Wow() { play("WOW"); }
void AudioManager::Play_Voice_Teacher() { play("Teacher"); }
void AudioManager::Play_Voice_Cuoi() { play("Cuoi"); }
void AudioManager::Play_Voice_Hooray() { play("Hooray"); }
void AudioManager::Play_Voice_GoodbyeTeam() { play("GoodbyeTeam"); }
void AudioManager::Play_Voice_Intro1() { play("Intro1"); }
void AudioManager::Play_Voice_Intro2() { play("Intro2"); }

}  // namespace Game::Scripts::Manager::All
