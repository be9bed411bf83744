/*
 * Runs the round from closed box to celebration. StartGame plays the intro and then lets
 * FullBoxClick through; that opens the box and calls ShowItem2, which fills the column and allows
 * dragging. Each call of RemoveItem settles one object and ends in AddMoreItem, which refills the
 * column, renews the hint or calls Finish. Objects move from _listItem to _activeItem and leave
 * that list when placed, so the round is over when both are empty. The flags _clickBox, _canDrag
 * and _ended hold back input and hints outside their phase.
 */
#include "src/games/game7/Game7Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/common/Walker.h"
#include "src/games/game7/ItemGame7Controller.h"
#include "src/interaction/TutorialManager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game7 {

using namespace engine;
using Game::Scripts::Common::TakeRandom;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::GAMEPLAY::SpawnManager;
namespace tw = engine::tween;

namespace {
constexpr size_t kColumn = 3;  // places in the column

ItemGame7Controller* Item(const GameObject* g) { return g ? g->getComponent<ItemGame7Controller>() : nullptr; }
}  // namespace

void Game7Manager::onStart() {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(7);
    // Read for its side effect: it warms up an interstitial when one is due.
    if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    auto seq = sequence();
    seq->appendCallback([] {
        if (auto* a = AudioManager::Instance()) a->StopAll();
        Game::Scripts::Common::PlayGameMusic();
    });
    StartGame();
}

// Object and silhouette are paired by sharing the same sprite. Only active silhouettes count, so
// one that is filled, or not yet shown by ShowShadowItem, is not returned.
GameObject* Game7Manager::ShadowFor(const GameObject* item) const {
    ItemGame7Controller* c = Item(item);
    Image* pic = c ? c->Picture() : nullptr;
    if (!pic || !pic->sprite()) return nullptr;
    for (auto& s : _listShadow) {
        GameObject* g = s.get();
        auto* img = g ? g->getComponent<Image>() : nullptr;
        if (img && g->activeSelf() && img->sprite() == pic->sprite()) return g;
    }
    return nullptr;
}

void Game7Manager::StartGame() {
    // Every object left in the list has an ItemGame7Controller; AddMoreItem relies on this when it
    // uses the controller of a drawn object unchecked.
    std::erase_if(_listItem, [](const Ref<GameObject>& g) { return !Item(g.get()); });
    if (_fullBox) {
        auto* b = _fullBox->getComponent<Button>();
        if (!b) b = _fullBox->addComponent<Button>();
        b->onClick.addListener(this, [this] { FullBoxClick(); });
        _fullBox->setActive(true);
    }
    for (GameObject* g : {_matTruoc.get(), _matSau.get(), _nap.get()})
        if (g) g->setActive(false);
    // The walker starts at 0 s, the silhouettes at 1 s, and at 3 s the hand points at the box.
    // Taps before that are ignored, because _clickBox is still false.
    auto seq = sequence();
    seq->appendCallback([this] { SatanMove(); });
    seq->appendInterval(1);
    seq->appendCallback([this] { ShowShadowItem(); });
    seq->appendInterval(2);
    seq->appendCallback([this] {
        if (_fullBox) {
            Vec3 at = _fullBox->transform().position();
            if (auto* tm = JRB::Tutorial::TutorialManager::Instance()) tm->StartPointer(at, true);
            if (auto* sm = SpawnManager::Instance()) sm->SpawnLightFx(at, _fullBox.get());
        }
        _clickBox = true;
    });
}

void Game7Manager::ShowShadowItem() {
    // Each silhouette is switched on when its pop starts, so its own squash begins with it.
    auto seq = sequence();
    for (size_t i = 0; i < _listShadow.size(); ++i) {
        Ref<GameObject> s = _listShadow[i];
        // Starts are 0.2 s apart and each pop lasts 0.2 s, so one begins as the previous ends: the
        // third starts at 0.4 s. Ten silhouettes take 2 s, just the pause StartGame leaves for
        // them.
        seq->insertCallback(0.2f * float(i), [s] {
            if (!s) return;
            s->transform().setLocalScale({0, 0, 0});
            s->setActive(true);
            tw::scaleTo(&s->transform(), Vec3::one(), 0.2f);
        });
    }
}

void Game7Manager::FullBoxClick() {
    if (!_clickBox) return;
    _clickBox = false;  // one opening only
    if (_anhSang) _anhSang->transform().setLocalScale({0, 0, 0});
    if (_fullBox) _fullBox->setActive(false);
    for (GameObject* g : {_matTruoc.get(), _matSau.get(), _nap.get()})
        if (g) g->setActive(true);
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    // The parent is squashed rather than _fullBox, which has just been switched off.
    GameObject* body = _fullBox ? _fullBox->parent() : nullptr;
    auto seq = sequence();
    if (body) {
        seq->append(tw::scaleTo(&body->transform(), Vec3{1.1f, 0.9f, 1}, 0.1f));
        seq->append(tw::scaleTo(&body->transform(), Vec3{0.9f, 1.1f, 1}, 0.2f));
    }
    if (GameObject* lid = _nap.get()) {
        // Both lid moves are measured from this starting point: a lid at x 2, y 1 rises to y 2.5
        // and then slides to x 7 before it is hidden.
        Vec3 p = lid->transform().position();
        seq->append(tw::moveYTo(&lid->transform(), p.y + 1.5f, 0.25f));
        seq->append(tw::moveXTo(&lid->transform(), p.x + 5, 0.3f));
        seq->appendCallback([this] {
            if (_nap) _nap->setActive(false);
        });
    }
    if (Image* light = _anhSang.get()) {
        seq->append(engine::tween::fadeTo(light, 1, 0.75f));
        // While it fades in, the light grows to full height at a tenth of its width; the next step
        // widens it.
        seq->join(tw::scaleTo(&light->transform(), Vec3{0.1f, 1, 1}, 0.5f));
        seq->append(tw::scaleTo(&light->transform(), Vec3::one(), 0.35f));
    }
    seq->appendCallback([this] {
        ShowItem2();
        LoopScale();
    });
}

void Game7Manager::LoopScale() {
    GameObject* body = _fullBox ? _fullBox->parent() : nullptr;
    if (!body) return;
    auto seq = sequence();
    seq->setTarget(&body->transform());
    seq->append(tw::scaleTo(&body->transform(), Vec3{0.97f, 1.03f, 1}, 0.75f));
    seq->append(tw::scaleTo(&body->transform(), Vec3{1.03f, 0.97f, 1}, 0.75f));
    seq->setEase(tw::Ease::Linear);
    // Running each second pass backwards returns the body to its starting scale without a jump,
    // however often it repeats.
    seq->setLoops(-1, tw::LoopType::Yoyo);
}

void Game7Manager::ShowItem2() {
    GameObject* column = _verticalLayout ? _verticalLayout->gameObject() : nullptr;
    // A short box is only logged: one or two objects still make a playable column, and none leads
    // straight to Finish.
    if (_listItem.size() < kColumn)
        Log::error("Game7Manager: the box holds " + std::to_string(_listItem.size()) + " objects, fewer than " +
                   std::to_string(kColumn) + " for the column");
    for (size_t i = 0; i < kColumn && !_listItem.empty(); ++i) {
        Ref<GameObject> g = TakeRandom(_listItem);
        g->setActive(true);
        g->transform().setLocalScale({0, 0, 0});
        if (column) g->setParent(column, true);
        _activeItem.push_back(g);
    }
    if (_activeItem.empty()) {
        Finish();
        return;
    }
    auto seq = sequence();
    seq->appendInterval(0.1f);
    seq->appendCallback([this] {
        if (_verticalLayout) {
            _verticalLayout->arrange();
            // The layout is used once and then switched off. Otherwise it could rearrange the
            // column when objects leave or join, and the places stored by SetDefaultPos would no
            // longer hold.
            _verticalLayout->setEnabled(false);
        }
        for (size_t n = 0; n < _activeItem.size(); ++n) {
            size_t i = _activeItem.size() - 1 - n;  // bottom first
            GameObject* g = _activeItem[i].get();
            ItemGame7Controller* c = Item(g);
            if (!c) continue;
            c->SetDefaultPos(g->transform().position());
            if (Image* pic = c->Picture()) JRB::Common::Master::ChangeAlpha(pic, 1);
            g->transform().setLocalScale({0, 0, 0});
            auto pop = own(tw::scaleTo(&g->transform(), c->ScaleFloat(), 0.25f));
            pop->setEase(tw::Ease::OutBack);
            // With three objects the delays are 0, 0.3 and 0.6 s, from the last entry to the
            // first. The last pop ends at 0.85 s, well within the 1.5 s wait before dragging is
            // allowed.
            pop->setDelay(0.3f * float(n));
            pop->onStart([] { AudioManager::Play_SFX_PopUp(); });
            pop->onComplete([this, ref = Ref<GameObject>(g)] {
                if (ref) ItemIdle(ref.get());
            });
        }
    });
    seq->appendInterval(1.5f);
    seq->appendCallback([this] {
        _canDrag = true;
        StartHint();
    });
}

void Game7Manager::ItemIdle(GameObject* item) {
    ItemGame7Controller* c = Item(item);
    if (!c) return;
    // Swings between the current scale and 0.01 above ScaleFloat, so it is started only after the
    // pop or jump has completed; begun earlier, it would swing from a half-grown size.
    tw::scaleTo(&item->transform(), c->ScaleFloat() + 0.01f, 0.2f)->setLoops(-1, tw::LoopType::Yoyo);
}

void Game7Manager::SatanMove() {
    Game::Scripts::Common::WalkAcross(_satan.get(), _satanLeftPos.get(), _satanRightPos.get(), _satanPos, this);
}

void Game7Manager::StartHint() {
    if (_ended || !_canDrag) return;
    for (auto& g : _activeItem) {
        ItemGame7Controller* c = Item(g.get());
        GameObject* shadow = ShadowFor(g.get());
        // The first object in the column that is not yet placed and still has a visible silhouette
        // gets the hint.
        if (!c || c->CorrectItem() || !shadow) continue;
        // RemoveItem picks its landing point in the same way, so the hand shows where the object
        // will really come to rest.
        GameObject* land = shadow->child(0) ? shadow->child(0) : shadow;
        if (auto* tm = JRB::Tutorial::TutorialManager::Instance())
            tm->StartPointer(c->DefaultPos(), land->transform().position(), true);
        return;
    }
}

void Game7Manager::RemoveItem(GameObject* item, GameObject* shadow) {
    ItemGame7Controller* c = Item(item);
    if (!c || !shadow) return;
    // Taken out before the jump, so AddMoreItem finds the column one short and can fill the place.
    std::erase_if(_activeItem, [item](const Ref<GameObject>& g) { return g.get() == item; });
    ++_countItem;
    ++_countCorrectItem;
    // Both counters rise together here: the walker crosses at 3, 6 and 9, the voice plays at 2, 4
    // and 6, so the sixth object brings both.
    if (_countItem % 3 == 0) SatanMove();
    if (_countCorrectItem % 2 == 0) AudioManager::Play_BGM_RandomVoice();
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    GameObject* land = shadow->child(0) ? shadow->child(0) : shadow;
    Vec3 defaultPos = c->DefaultPos();
    Ref<GameObject> s = shadow;
    auto seq = sequence();
    seq->append(tw::jumpTo(&item->transform(), land->transform().position(), 1, 1, 0.2f));
    seq->appendCallback([this, s, defaultPos] {
        if (s) {
            if (auto* sm = SpawnManager::Instance()) sm->SpawnBlastFx(s->transform().position());
            // Hidden before AddMoreItem runs, so a hint started there cannot point at a silhouette
            // that is already filled.
            s->setActive(false);
        }
        AddMoreItem(defaultPos);
    });
}

// With five objects, three stand in the column and two wait. The first two placements each bring a
// new one, the third and fourth only renew the hint, and the fifth finds both lists empty and
// finishes.
void Game7Manager::AddMoreItem(Vec3 defaultPos) {
    if (!_listItem.empty() && _activeItem.size() < kColumn) {
        Ref<GameObject> g = TakeRandom(_listItem);
        ItemGame7Controller* c = Item(g.get());
        g->transform().setLocalScale({0, 0, 0});
        g->setActive(true);
        g->setAsLastSibling();
        c->SetDefaultPos(defaultPos);
        if (_verticalLayout) g->setParent(_verticalLayout->gameObject(), true);
        if (Image* pic = c->Picture()) JRB::Common::Master::ChangeAlpha(pic, 1);
        tw::scaleTo(&g->transform(), c->ScaleFloat(), 0.3f);
        auto jump = own(tw::jumpTo(&g->transform(), defaultPos, 1, 1, 0.3f));
        // The hint waits for the landing, so the hand does not point at a place the object has not
        // reached.
        jump->onComplete([this, g] {
            if (g) ItemIdle(g.get());
            StartHint();
        });
        // Counted at once, not on landing, so another placement during the jump sees the true
        // number in the column.
        _activeItem.push_back(g);
        return;
    }
    if (_listItem.empty() && _activeItem.empty()) {
        Finish();
        return;
    }
    StartHint();  // the box is empty: the hand shows one of the objects still in the column
}

void Game7Manager::Finish() {
    // Two objects placed in quick succession can both find the lists empty; only the first call
    // goes on.
    if (_ended) return;
    _ended = true;
    _canDrag = false;
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    auto seq = sequence();
    bool first = true;
    for (Transform* t : {_matTruoc ? &_matTruoc->transform() : nullptr, _matSau ? &_matSau->transform() : nullptr,
                         _anhSang ? &_anhSang->transform() : nullptr}) {
        if (!t) continue;
        auto shrink = tw::scaleTo(t, 0.0f, 0.1f);
        // The first part that exists is appended and the others join it, so all shrink together
        // whichever are missing. The lid is left out because it was hidden after flying off.
        if (first)
            seq->append(shrink);
        else
            seq->join(shrink);
        first = false;
    }
    seq->appendCallback([this] {
        // The walker is one of the friends who come to celebrate: it vanishes in a puff rather
        // than stand beside its own twin.
        if (GameObject* walker = _satan.get(); walker && walker->activeSelf()) {
            // Its movement is stopped first, so no running tween shifts it once the puff has been
            // placed.
            tw::kill(&walker->transform());
            if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance())
                sm->SpawnSmokeFx(walker->transform().position(), gameObject());
            walker->setActive(false);
        }
        // In front of the placed objects, whose column each drag moved to the top.
        if (_zbAndFriends) {
            _zbAndFriends->setAsLastSibling();
            _zbAndFriends->setActive(true);
        }
    });
    // Leaves the friends two seconds on screen before the level is finished.
    seq->appendInterval(2);
    seq->appendCallback([] {
        if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
    });
}

}  // namespace Game::Scripts::Gameplay::Game7
