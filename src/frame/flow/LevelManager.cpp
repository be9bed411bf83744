#include "src/frame/flow/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdsManager.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/FadeTween.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;
using All::GameManager;

LevelManager* LevelManager::Instance() { return Singleton<LevelManager>::Instance(); }
void LevelManager::onCreate() { Singleton<LevelManager>::Register(this); }
void LevelManager::onDestroy() { Singleton<LevelManager>::Forget(this); }

void LevelManager::onStart() {
    Time::setTimeScale(1);
    SpawnLevelGame();
    if (Image* mask = _maskPanel.get())
        own(FadeGraphic(mask, 0, kCoverFade))->onComplete([this] { _canClickBtn = true; });
    else
        _canClickBtn = true;
}

const TemplateRef* LevelManager::SlotFor(const std::string& key) const {
    struct Slot {
        const char* key;
        const TemplateRef* slot;
    } slots[] = {{GameManager::GAME1, &_game1},  {GameManager::GAME2, &_game2}, {GameManager::GAME3, &_game3},
                 {GameManager::GAME4, &_game4},  {GameManager::GAME5, &_game5}, {GameManager::GAME6, &_game6},
                 {GameManager::GAME7, &_game7},  {GameManager::GAME8, &_game8}, {GameManager::GAME9, &_game9},
                 {GameManager::GAME10, &_game10}};
    for (auto& s : slots)
        if (key == s.key) return s.slot;
    return nullptr;
}

void LevelManager::SpawnLevelGame() {
    GameManager* gm = GameManager::Instance();
    std::string level = gm ? gm->GameLevel() : std::string();
    Log::info("GamePlay: level " + (level.empty() ? std::string("-") : level));
    const TemplateRef* slot = SlotFor(level);
    if (!slot) return;
    // Mini-games arrive one by one; a slot whose template is not defined yet opens empty.
    if (!slot->valid() || !Runtime::current().templates().has(slot->name)) {
        Log::info("LevelManager: no game template for " + level + " yet");
        return;
    }
    slot->instantiate(gameObject());
}

void LevelManager::ShowMenuSelectGame() {
    if (!_canClickBtn) return;
    Time::setTimeScale(0);
    if (GameObject* p = _selectGamePanel.get()) p->setActive(true);
    Log::info("GamePlay: game select open, time scale 0");
}

void LevelManager::HideMenuSelectGame() {
    Time::setTimeScale(1);
    if (GameObject* p = _selectGamePanel.get()) p->setActive(false);
    Log::info("GamePlay: game select closed, time scale 1");
}

void LevelManager::SetLevelGame(const std::string& selectLevel) {
    if (!_canClickBtn) return;
    _canClickBtn = false;
    GameManager* gm = GameManager::Instance();
    std::string current = gm ? gm->GameLevel() : std::string();
    if (selectLevel != current) {
        if (GameManager::IsGameKey(selectLevel) && gm) {
            tween::killAll();
            gm->SetGameLevel(selectLevel);
            Runtime::current().scenes().loadScene(GameManager::GamePlayScene);
        }
    } else {
        HideMenuSelectGame();
    }
    _canClickBtn = true;
}

void LevelManager::FinishGame() {
    JRB::Ads::AdsManager::Instance()->ShowInterstitial();
    All::AudioManager::Play_SFX_AnMung();
    if (GameObject* b = _btnGame.get()) b->setActive(false);
    if (GameObject* m = _menuFinish.get()) m->setActive(true);
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
