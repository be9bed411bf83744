/*
 * Runs the turns of Game3 as a chain of timed tween sequences. onStart plays the intro and calls
 * StartGame, which brings in three friends, then the toys, then the bubbles; from there the game
 * waits for drops, and each accepted toy reaches RemoveToy. The third one clears the turn, and
 * CheckFinishGame scores it and may call StartGame again. _activeCharacter and _activeItem must be
 * empty before the next turn, because GetCharacter and GetItem append to them. Once _ended is set,
 * the steps that would start or continue a turn return at once.
 */
#include "src/games/game3/Game3Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/common/Round.h"
#include "src/games/common/Walker.h"
#include "src/games/game3/CharacterGame3Controller.h"
#include "src/games/game3/IntroGame3.h"
#include "src/games/game3/ItemGame3Controller.h"
#include "src/interaction/TutorialManager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game3 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

namespace {
constexpr size_t kPlaces = 3;  // friends per turn
constexpr size_t kToys = 4;    // toys per turn: one per friend and one nobody wants
}  // namespace

ItemGame3Controller* Game3Manager::Toy(const GameObject* g) {
    return g ? g->getComponent<ItemGame3Controller>() : nullptr;
}
CharacterGame3Controller* Game3Manager::Friend(const GameObject* g) {
    return g ? g->getComponent<CharacterGame3Controller>() : nullptr;
}

void Game3Manager::onStart() {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(3);
    // Read for its side effect: it warms up an interstitial when one is due.
    if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    // With a mask, the bus starts at 1.5 seconds, the intro is hidden under the full mask at 6 and
    // StartGame comes at 7; without one both fades drop out and play starts at 4.5. StartIntro's
    // own sequence runs alongside and starts the music at 6 seconds.
    auto seq = sequence();
    seq->appendCallback([this] {
        StartIntro();
        if (_introGame3) _introGame3->gameObject()->setActive(true);
    });
    if (_mask) seq->append(engine::tween::fadeTo(_mask.get(), 0, 1.5f));
    seq->appendCallback([this] {
        if (_introGame3) _introGame3->StartBus();
    });
    seq->appendInterval(4.5f);
    seq->appendCallback([this] {
        if (_introGame3) _introGame3->gameObject()->setActive(false);
        if (_mask) JRB::Common::Master::ChangeAlpha(_mask.get(), 1);
    });
    if (_mask) seq->append(engine::tween::fadeTo(_mask.get(), 0, 1));
    seq->appendCallback([this] { StartGame(); });
}

void Game3Manager::StartIntro() {
    auto seq = sequence();
    seq->appendCallback([] {
        if (auto* a = AudioManager::Instance()) a->StopAll();
        AudioManager::Play_Voice_Intro2();
    });
    seq->appendInterval(6);
    seq->appendCallback([] { Game::Scripts::Common::PlayGameMusic(); });
}

void Game3Manager::StartGame() {
    if (_ended) return;
    // The waits match the walk-in: friends start at 0, 1 and 2 seconds and take 1 second each, so
    // the third arrives at 3 seconds, just as GetItem runs. The bubbles follow at 4.
    auto seq = sequence();
    seq->appendCallback([this] { GetCharacter(); });
    seq->appendInterval(1.5f);
    seq->appendCallback([this] {
        if (!_ended) AudioManager::Play_Voice_Hello();
    });
    seq->appendInterval(1.5f);
    seq->appendCallback([this] { GetItem(); });
    seq->appendInterval(1);
    seq->appendCallback([this] { XuatHienBongNghi(); });
}

void Game3Manager::GetCharacter() {
    if (_ended) return;
    // Drawing from a copy keeps an entry from being picked twice in one turn, while _listCharacter
    // stays whole for later turns.
    std::vector<Ref<GameObject>> candidates;
    for (auto& g : _listCharacter)
        if (Friend(g.get())) candidates.push_back(g);
    size_t places = std::min(kPlaces, _characterEndPos.size());
    if (!_characterSpawnPos || places < kPlaces || candidates.size() < kPlaces) {
        EndRound("needs three friends, three places and a spawn place, has " + std::to_string(candidates.size()) +
                 " friends and " + std::to_string(places) + " places");
        return;
    }
    Vec3 spawn = _characterSpawnPos->transform().position();
    for (size_t i = 0; i < kPlaces; ++i) {
        size_t pick = size_t(Random::range(0, int(candidates.size())));
        Ref<GameObject> ch = candidates[pick];
        candidates.erase(candidates.begin() + long(pick));
        _activeCharacter.push_back(ch);
        GameObject* place = _characterEndPos[i].get();
        ch->transform().setPosition(spawn);
        ch->setActive(true);
        if (!place) continue;
        auto move = own(tw::moveTo(&ch->transform(), place->transform().position(), 1));
        move->setDelay(float(i));
        move->onStart([ch] {
            if (auto* c = Friend(ch.get())) c->SetState(StateAnim::RUN);
        });
        move->onComplete([ch] {
            if (auto* c = Friend(ch.get())) c->SetState(StateAnim::IDLE);
        });
    }
}

void Game3Manager::GetItem() {
    if (_ended) return;
    // Must come before the draw, whose picture lambda dereferences Toy() without a check.
    std::erase_if(_listItem, [](const Ref<GameObject>& g) { return !Toy(g.get()) || !Toy(g.get())->ImgB(); });
    size_t places = std::min(kToys, _itemSpawnPos.size());
    // Four toys with four different pictures, so no two friends wish for the same one.
    std::vector<Ref<GameObject>> drawn;
    std::vector<const Sprite*> pictures;
    bool enough = places == kToys && Game::Scripts::Common::DrawDistinct(
                                         _listItem, kToys, pictures, drawn,
                                         [](const Ref<GameObject>& g) { return Toy(g.get())->ImgB().get(); },
                                         "Game3Manager", "toy pictures");
    if (!enough || _activeCharacter.size() < kPlaces) {
        for (auto& g : drawn) _listItem.push_back(g);
        EndRound("not enough toys or toy places for a turn (" + std::to_string(drawn.size()) + " toys, " +
                 std::to_string(places) + " places)");
        return;
    }
    // k is the slot of the unwanted toy. next moves on just for wished toys, so with k = 1 the
    // toys 0, 2 and 3 go to friends 0, 1 and 2, and it cannot run past the three friends checked
    // above.
    size_t k = size_t(Random::range(0, int(kToys)));
    size_t next = 0;
    for (size_t index = 0; index < kToys; ++index) {
        GameObject* toy = drawn[index].get();
        ItemGame3Controller* c = Toy(toy);
        GameObject* place = _itemSpawnPos[index].get();
        // The toy may have been the unwanted one of an earlier turn, so a leftover tween is
        // stopped and its state is reset before it pops up.
        tw::kill(&toy->transform());
        if (place) toy->transform().setPosition(place->transform().position());
        c->SetDefaultPos(place);
        c->SetCorrectItem(false);
        if (c->CanvasGroup()) c->CanvasGroup()->blocksRaycasts = true;
        toy->transform().setLocalScale({0, 0, 0});
        toy->setActive(true);
        tw::scaleTo(&toy->transform(), Vec3::one(), 0.5f)->setDelay(0.3f * float(index));
        if (index == k) {
            _outItem = toy;
            continue;
        }
        if (auto* who = Friend(_activeCharacter[next++].get()); who && who->Question()) {
            who->Question()->setSprite(c->ImgB());
            who->Question()->setNativeSize();
        }
        _activeItem.push_back(drawn[index]);
    }
}

// The zero scale comes before the activation so that a bubble does not flash at full size.
// _wishesShown has to be set before StartHint, which returns without it.
void Game3Manager::XuatHienBongNghi() {
    if (_ended) return;
    for (auto& g : _activeCharacter) {
        auto* c = Friend(g.get());
        GameObject* bubble = c ? c->BongNghi() : nullptr;
        if (!bubble) continue;
        bubble->transform().setLocalScale({0, 0, 0});
        bubble->setActive(true);
        tw::scaleTo(&bubble->transform(), Vec3::one(), 0.5f);
    }
    _wishesShown = true;
    StartHint();
}

// Points from the first toy not yet given to the friend whose wish has the same picture. Given
// toys stay in _activeItem until HideToy, hence the CorrectItem test. The hand starts from the
// toy's home place if it has one, so a toy in mid-drag or hopping back does not shift it.
void Game3Manager::StartHint() {
    if (_ended || !_wishesShown) return;
    for (auto& g : _activeItem) {
        ItemGame3Controller* toy = Toy(g.get());
        if (!toy || toy->CorrectItem()) continue;
        for (auto& f : _activeCharacter) {
            CharacterGame3Controller* who = Friend(f.get());
            if (!who || who->Wish() != toy->ImgB().get()) continue;
            GameObject* home = toy->DefaultPos();
            Vec3 from = home ? home->transform().position() : toy->transform().position();
            if (auto* tm = JRB::Tutorial::TutorialManager::Instance())
                tm->StartPointer(from, who->transform().position() + Vec3{0, 1.6f, 0}, true);
            return;
        }
    }
}

// Called at the end of a thank-you scene. Calls one and two move the hint on and the third closes
// the turn: friends leave from 0 seconds, the last one is gone at 3, the given toys are hidden
// then, and the walker and the score come at 3.5.
void Game3Manager::RemoveToy(GameObject* toy) {
    (void)toy;
    if (_ended) return;
    ++_countCorrectItem;
    if (_countCorrectItem < int(kPlaces)) {
        StartHint();  // the hand now shows one of the friends still waiting
        return;
    }
    _countCorrectItem = 0;
    _wishesShown = false;
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    auto seq = sequence();
    seq->insertCallback(0, [this] { CharacterRemove(); });
    // _outItem is read while the sequence is being built, because CharacterRemove clears it once
    // the sequence runs.
    if (GameObject* out = _outItem.get()) seq->insert(0, tw::scaleTo(&out->transform(), 0.0f, 0.5f));
    seq->insertCallback(3.0f, [this] { HideToy(); });
    seq->insertCallback(3.5f, [this] {
        TizzyMove();
        CheckFinishGame();
    });
}

void Game3Manager::CharacterRemove() {
    // The toy nobody wanted comes again in a later turn; the given ones do not.
    if (_outItem) _listItem.push_back(_outItem);
    _outItem.reset();
    if (!_characterSpawnPos) return;
    Vec3 spawn = _characterSpawnPos->transform().position();
    for (size_t i = 0; i < kPlaces && !_activeCharacter.empty(); ++i) {
        Ref<GameObject> ch = _activeCharacter.front();
        _activeCharacter.erase(_activeCharacter.begin());
        if (!ch) continue;
        // Mirrors the friend for the way back; its onDisable restores the scale when it is
        // switched off at the spawn place.
        ch->transform().setLocalScale({-1, 1, 1});
        auto move = own(tw::moveTo(&ch->transform(), spawn, 1));
        move->setDelay(float(i));
        move->onStart([ch] {
            if (auto* c = Friend(ch.get())) c->SetState(StateAnim::RUN);
        });
        move->onComplete([ch] {
            if (ch) ch->setActive(false);
        });
    }
}

// By now the given toys are children of their friends, at zero scale. Emptying _activeItem here,
// half a second before CheckFinishGame, keeps them out of the next turn's list.
void Game3Manager::HideToy() {
    for (int i = 0; i < int(kPlaces) && !_activeItem.empty(); ++i) {
        if (GameObject* g = _activeItem.front().get()) g->setActive(false);
        _activeItem.erase(_activeItem.begin());
    }
}

void Game3Manager::TizzyMove() {
    Game::Scripts::Common::WalkAcross(_satan.get(), _satanLeftPos.get(), _satanRightPos.get(), _satanPos, this);
}

void Game3Manager::CheckFinishGame() {
    if (Game::Scripts::Common::ScoreTurn(_ended)) StartGame();
}

// Clearing _wishesShown also keeps StartHint from showing the hand after the round has ended.
void Game3Manager::EndRound(const std::string& why) {
    _wishesShown = false;
    Game::Scripts::Common::EndRoundEarly("Game3Manager", why, _ended);
}

}  // namespace Game::Scripts::Gameplay::Game3
