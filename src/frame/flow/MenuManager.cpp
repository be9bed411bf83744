/*
 * Turns button clicks into level changes, opening or closing the game-select panel, and trips back
 * to the menu. onEnable wires the buttons and records each listener's id, which onDisable needs to
 * remove them. Buttons in _btnList share BtnOnClick, which tells them apart by object name.
 * Replay, Next and Home go through leaveFinish instead, so LevelManager can put an advert or the
 * good-night screen ahead of the move.
 */
#include "src/frame/flow/MenuManager.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/ads/AdsManager.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;
using All::AudioManager;
using All::GameManager;
using All::LevelKey;

void MenuManager::OnRegistered() {
    auto* ads = JRB::Ads::AdsManager::Instance();
    ads->HideBanner();
    ads->ShowBanner();
}

void MenuManager::onEnable() {
    for (auto& ref : _btnList)
        if (Button* b = ref.get())
            _listeners.emplace_back(b, b->onClick.addListener(this, [this, b] { BtnOnClick(b); }));
    if (Button* b = _btnHideSelectGame.get())
        _listeners.emplace_back(b, b->onClick.addListener(this, [this] { HideSelectGameMenu(); }));
    if (Button* b = _btnShowSelectGame.get())
        _listeners.emplace_back(b, b->onClick.addListener(this, [this] { ShowSelectGameMenu(); }));
}

void MenuManager::onDisable() {
    // A button destroyed since onEnable reads as null and is skipped.
    for (auto& [ref, id] : _listeners)
        if (Button* b = ref.get()) b->onClick.removeListener(id);
    // Emptied so that the next onEnable records only its own listeners.
    _listeners.clear();
}

void MenuManager::HideSelectGameMenu() {
    AudioManager::Play_SFX_Button();
    if (auto* lm = LevelManager::Instance()) lm->HideMenuSelectGame();
}

void MenuManager::ShowSelectGameMenu() {
    AudioManager::Play_SFX_Button();
    if (auto* lm = LevelManager::Instance()) lm->ShowMenuSelectGame();
}

void MenuManager::BtnOnClick(Button* button) {
    AudioManager::Play_SFX_Button();
    if (!button) return;
    // The object's name is its level key, so renaming a button changes what it does: "HOME2" goes
    // home, a name in the game table selects that game, and others only make the click sound.
    const LevelKey name(button->gameObject()->name());
    if (GameManager::IsGameKey(name)) {
        if (auto* lm = LevelManager::Instance()) lm->SetLevelGame(name);
    } else if (name == GameManager::HOME2) {
        auto* ads = JRB::Ads::AdsManager::Instance();
        if (ads->HasInters()) ads->ShowInterstitial();
        GoHome();
    }
}

void MenuManager::GoHome() {
    if (auto* gm = GameManager::Instance()) {
        gm->SetGameLevel(GameManager::HOME2);
        gm->Clear();
    }
    // Leaving for home restarts the chain, so the next NextLevel begins at GAME1 wherever the
    // child had got to.
    GameManager::SetNextGame(GameManager::GAME1);
    // The panel may have frozen time; the menu's title sequence runs on scaled time.
    Time::setTimeScale(1);
    Runtime::current().scenes().loadScene(GameManager::MenuScene);
}

namespace {
// With a level manager, go may run later, once the advert is gone, or not at all if the menu is
// already being left or play time is up. Without one it runs at once, so it must not be empty.
void leaveFinish(std::function<void()> go) {
    if (auto* lm = LevelManager::Instance())
        lm->LeaveFinishMenu(std::move(go));
    else
        go();
}
}  // namespace

void MenuManager::BtnReplay() {
    AudioManager::Play_SFX_Button();
    // Captures nothing and calls a static function, so it can still run late without relying on
    // this object.
    leaveFinish([] { GameManager::Replay(); });
}

void MenuManager::BtnNextLevel() {
    AudioManager::Play_SFX_Button();
    leaveFinish([] { GameManager::NextLevel(); });
}

void MenuManager::BtnHome() {
    AudioManager::Play_SFX_Button();
    leaveFinish([] { GoHome(); });
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
