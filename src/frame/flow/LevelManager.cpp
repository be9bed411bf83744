#include "src/frame/flow/LevelManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdsManager.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/FadeTween.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/GameTable.h"
#include "src/parents/ParentsSettings.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;
using All::GameManager;
using All::GameTable;
using All::LevelKey;

void LevelManager::onStart() {
    Time::setTimeScale(1);
    SpawnLevelGame();
    if (Image* mask = _maskPanel.get())
        own(FadeGraphic(mask, 0, kCoverFade))->onComplete([this] { _canClickBtn = true; });
    else
        _canClickBtn = true;
}

TemplateRef LevelManager::SlotFor(const LevelKey& key) {
    const All::GameRow* row = GameTable::Find(key);
    return row ? TemplateRef{row->Chosen().templateName} : TemplateRef{};
}

bool LevelManager::HasGame(const LevelKey& key) {
    TemplateRef slot = SlotFor(key);
    return slot.valid() && Runtime::current().templates().has(slot.name);
}

void LevelManager::SpawnLevelGame() {
    GameManager* gm = GameManager::Instance();
    LevelKey level = gm ? gm->GameLevel() : LevelKey();
    Log::info("GamePlay: level " + (level.empty() ? std::string("-") : level.str()));
    const All::GameRow* row = GameTable::Find(level);
    if (!row) return;
    TemplateRef slot{row->Chosen().templateName};
    // Mini-games arrive one by one; a slot whose template is not defined yet opens empty.
    if (!Runtime::current().templates().has(slot.name)) {
        Log::info("LevelManager: no game template for " + level.str() + " yet");
        return;
    }
    // The chain goes on from the game about to run, as it starts.
    GameManager::SetNextGame(row->next);
    slot.instantiate(gameObject());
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

void LevelManager::SetLevelGame(const LevelKey& selectLevel) {
    if (!_canClickBtn) return;
    _canClickBtn = false;
    GameManager* gm = GameManager::Instance();
    LevelKey current = gm ? gm->GameLevel() : LevelKey();
    if (selectLevel != current) {
        if (GameManager::IsGameKey(selectLevel) && gm) {
            tween::killAll();
            // Another game once the play time is up: good night instead (the running one may resume).
            if (GameManager::GoodNightIfPlayTimeUp()) return;
            gm->SetGameLevel(selectLevel);
            Runtime::current().scenes().loadScene(GameManager::GamePlayScene);
        }
    } else {
        HideMenuSelectGame();
    }
    _canClickBtn = true;
}

void LevelManager::FinishGame() {
    _leavingFinish = false;
    All::AudioManager::Play_SFX_AnMung();
    if (GameObject* b = _btnGame.get()) b->setActive(false);
    if (GameObject* m = _menuFinish.get()) m->setActive(true);
    Log::info("GamePlay: finish menu");
    // Time is up: the reward and the menu for a moment, then good night; no advert.
    _interstitialOwed = !Parents::ParentsSettings::Get().PlayTimeUp();
    if (!_interstitialOwed)
        sequence()->appendInterval(kGoodNightAfter)->appendCallback([this] { LeaveFinishMenu({}); })->setUpdate(true);
}

void LevelManager::LeaveFinishMenu(std::function<void()> go) {
    if (_leavingFinish) return;
    _leavingFinish = true;
    if (GameManager::GoodNightIfPlayTimeUp()) return;
    if (!std::exchange(_interstitialOwed, false)) {
        if (go) go();
        return;
    }
    Log::info("GamePlay: finish menu left, asking for the interstitial");
    // The load waits for the advert: it is asked for only once the advert is gone (or none came).
    JRB::Ads::AdsManager::Instance()->ShowInterstitial([go](bool) {
        if (go) go();
    });
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
