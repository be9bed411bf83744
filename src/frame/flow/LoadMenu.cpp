/*
 * Queues the menu's opening as one tween sequence and lets Play through to the next level when it
 * ends. onCreate clears old tweens and stops there if the good-night screen takes over.
 * _canClickBtn joins the two halves: the sequence's last step sets it, and PlayBtn_Click requires
 * it and clears it.
 */
#include "src/frame/flow/LoadMenu.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdsManager.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/FadeTween.h"
#include "src/frame/flow/GameManager.h"

namespace Game::Scripts::Manager::MENU {

using namespace engine;
using All::AudioManager;
using All::GameManager;

void LoadMenu::onCreate() {
    // Has to run before the sequence is built, or it would kill that as well.
    tween::killAll();
    // A restart, or home, on a day whose play time is used up: the menu is the good-night screen.
    if (GameManager::GoodNightIfPlayTimeUp()) return;
    if (Image* h = _home1.get()) h->gameObject()->setActive(true);
    if (Image* h = _home2.get()) h->gameObject()->setActive(true);

    auto seq = sequence();
    seq->appendCallback([] {
        if (auto* a = AudioManager::Instance()) a->StopAll();
    });
    seq->append(FadeGraphic(_logo.get(), 1, 2)->setEase(tween::Ease::InBack));
    seq->appendCallback(&AudioManager::Play_SFX_Scary);
    seq->appendInterval(2);
    seq->appendCallback(&AudioManager::Play_BGM_MainMenu);
    seq->append(FadeGraphic(_home1.get(), 0, 1));
    // Joined tweens start with the append above, so the cross-fade and the logo's fade, shrink and
    // move share one second.
    seq->join(FadeGraphic(_home2.get(), 1, 1));
    seq->join(FadeGraphic(_logo.get(), 0, 1));
    if (Image* logo = _logo.get()) {
        seq->join(tween::scaleTo(&logo->transform(), 0.8f, 1));
        if (GameObject* pos = _logoPos.get())
            seq->join(tween::moveTo(&logo->transform(), pos->transform().position(), 1));
    }
    seq->appendInterval(0.2f);
    seq->appendCallback([this] {
        if (GameObject* b = _btnPlay.get()) b->setActive(true);
    });
    seq->appendInterval(0.5f);
    // Callbacks take no time, so this falls at 2 + 2 + 1 + 0.2 + 0.5 = 5.7 s, which kPlayReadyAt
    // must match.
    seq->appendCallback([this] { _canClickBtn = true; });

    // Runs at once, while the sequence above is only queued.
    GameManager::SetNextGame(GameManager::GAME1);
    Log::info("Menu: next level " + GameManager::NextGame().str());
    JRB::Ads::AdsManager::Instance()->HideBanner();
}

void LoadMenu::PlayBtn_Click() {
    if (!_canClickBtn) return;
    // NextLevel loads the gameplay scene after a delay; clearing the flag stops a second press in
    // that time from asking again.
    _canClickBtn = false;
    AudioManager::Play_SFX_Button();
    if (auto* gm = GameManager::Instance()) gm->Clear();
    GameManager::NextLevel();
}

void LoadMenu::MoveCharacter() {
    auto seq = sequence();
    std::pair<GameObject*, GameObject*> pairs[] = {
        {_zubby.get(), _zubbyPos.get()}, {_moffle.get(), _mofflePos.get()}, {_tizzy.get(), _tizzyPos.get()}};
    for (auto [who, where] : pairs) {
        if (!who || !where) continue;
        // Inserting at 0 makes all the characters move and shrink together instead of in turn.
        seq->insert(0, tween::moveTo(&who->transform(), where->transform().position(), 1));
        seq->insert(0, tween::scaleTo(&who->transform(), 0.8f, 1));
    }
}

}  // namespace Game::Scripts::Manager::MENU
