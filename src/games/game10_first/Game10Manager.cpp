/*
 * Runs a train journey as three passes along one strip of houses: friends are loaded together and
 * taken home one by one, candies likewise, then each house's gift is collected and all are handed
 * over at Zubby's house. Loading friends and candies goes through Load, handing them over through
 * Deliver, and both lead on to MoveMap, which slides the strip and on arrival opens the stop or
 * starts the next pass. _state, _round and _indexHouse hold the place in the journey; the index
 * must be advanced before MoveMap is called.
 */
#include "src/games/game10_first/Game10Manager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game10_first/BackgroundScroll.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/CharacterGame10Controller.h"
#include "src/games/game10_first/GiftForZBController.h"

namespace Game::Scripts::Gameplay::Game10 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;
namespace tw = engine::tween;

namespace {
// Actors and houses in a pass, and so also the index of the stop after the last house.
constexpr size_t kFour = 4;
constexpr float kTravel = 4;  // seconds from house to house
// Null both for no object and for an object without the component, so callers need one test.
Game10Actor* Actor(GameObject* g) { return g ? g->getComponent<Game10Actor>() : nullptr; }
}  // namespace

// Without a BackgroundScroll on this object SetScroll does nothing and the journey goes on.
void Game10Manager::OnRegistered() { _backgroundScroll = gameObject()->getComponent<BackgroundScroll>(); }

void Game10Manager::onStart() {
    // Reported like every playable game, so the journey's starts are counted too.
    Game::Scripts::Common::StartLevel(10, true);
    // Recorded before anything moves the strip: it is the point MoveMap brings each place to, and
    // where the strip returns after a pass.
    if (_houseListObj) _houseListPos = _houseListObj->transform().position();
    StartGame();
    Time::setTimeScale(2);
}

void Game10Manager::SetScroll(float speed) {
    if (_backgroundScroll) _backgroundScroll->SetSpeedX(speed);
}

// The house now open for a delivery or a gift, otherwise null. _moving covers the slide, _atStop
// the time when an actor is still jumping before it, and the index tests a stop that has no house.
GameObject* Game10Manager::StopHouse() const {
    if (_moving || !_atStop || _indexHouse < 0 || size_t(_indexHouse) >= _activeHouse.size()) return nullptr;
    return _activeHouse[size_t(_indexHouse)].get();
}

void Game10Manager::StartGame() {
    _state = TrainState::Character;
    auto seq = sequence();
    seq->appendCallback([this] {
        // Empty entries go first, because the drawn car is used without a null test.
        std::erase_if(_trainCar, [](const Ref<GameObject>& g) { return !g; });
        for (size_t i = 0; i < kFour && i < _trainCarSpawnPos.size() && !_trainCar.empty(); ++i) {
            GameObject* car = Game::Scripts::Common::TakeRandom(_trainCar).get();
            if (GameObject* at = _trainCarSpawnPos[i].get()) car->transform().setPosition(at->transform().position());
            car->transform().setLocalScale({0, 0, 0});
            car->setActive(true);
            // The cars start at 0, 0.3, 0.6 and 0.9 s and grow for 0.5 s, so the friends, due at 1
            // s, begin while the fourth car is still growing.
            own(tw::scaleTo(&car->transform(), 1.0f, 0.5f)->setDelay(0.3f * float(i)));
            _activeCar.push_back(car);
        }
    });
    seq->appendInterval(1);
    seq->appendCallback([this] { Show(_listCharacter, _activeCharacter, 0.5f, "friends"); });
}

// Puts out up to four random actors for loading, one per spawn place, starting `step` seconds
// apart. Friends and candies share it and the same places. Too few are logged and those there are
// shown; with none the journey ends.
void Game10Manager::Show(std::vector<Ref<GameObject>>& from, std::vector<Ref<GameObject>>& into, float step,
                         const char* what) {
    // After this each entry has a Game10Actor, so `a` below needs no null test.
    std::erase_if(from, [](const Ref<GameObject>& g) { return !Actor(g.get()); });
    size_t n = std::min({kFour, _characterSpawnPos.size(), from.size()});
    if (n < kFour)
        Log::error(std::string("Game10Manager: only ") + std::to_string(n) + " " + what + " and places authored");
    for (size_t i = 0; i < n; ++i) {
        Ref<GameObject> g = Game::Scripts::Common::TakeRandom(from);
        Game10Actor* a = Actor(g.get());
        GameObject* at = _characterSpawnPos[i].get();
        if (at) g->transform().setPosition(at->transform().position());
        // A refused actor jumps back to this place until Load gives it a position on the train.
        a->SetDefaultPos(at);
        g->transform().setLocalScale({0, 0, 0});
        g->setActive(true);
        own(tw::scaleTo(&g->transform(), 1.0f, 0.5f)->setDelay(step * float(i)));
        a->SetParentDrop(_dropObj.get());
        into.push_back(g);
    }
    if (n == 0) EndRound("nothing to load");
}

// Counts an actor in, lets it jump to its car and moves it to the _dropObj layer. The fourth one
// starts the journey: straight to MoveMap with moveOn, otherwise by way of RoundTwo.
void Game10Manager::Load(GameObject* actor, GameObject* jumpPos, int& counter, bool moveOn) {
    Game10Actor* a = Actor(actor);
    if (!a || !jumpPos) return;
    ++counter;
    a->SetLoaded(true);
    // Decided now and not in the callback, which runs 0.8 s later: if the third and fourth actors
    // came within that time, both callbacks would read 4 and set off twice.
    bool full = counter == int(kFour);
    Ref<GameObject> g = actor, pos = jumpPos;
    auto seq = sequence();
    seq->append(tw::jumpTo(&actor->transform(), jumpPos->transform().position(), 1, 1, 0.5f));
    seq->appendInterval(0.3f);
    seq->appendCallback([this, g, pos, full, moveOn] {
        Game10Actor* who = Actor(g.get());
        if (!who) return;
        // In this layer the actor falls under the CanvasGroup that SetRaycast switches for the
        // slides. The old parent must match, since onBeginDrag moves the actor back under it.
        if (_dropObj) g->setParent(_dropObj.get(), true);
        who->SetOldParent(_dropObj.get());
        if (full) {
            SetScroll(_backgroundSpeed);
            if (moveOn)
                MoveMap();
            else
                RoundTwo();
        }
        who->SetDefaultPos(pos.get());
    });
}

void Game10Manager::RemoveCharacter(GameObject* character, GameObject* jumpPos) {
    // No houses stand yet in the friends' pass, so the fourth friend goes through RoundTwo, which
    // places them.
    Load(character, jumpPos, _countCharacter, false);
}

// The houses are still in place from the friends' pass, so the fourth candy sets off at once.
void Game10Manager::RemoveCandy(GameObject* candy, GameObject* jumpPos) { Load(candy, jumpPos, _countCandy, true); }

// Loads the gift of the present stop and travels on, since one gift is all a stop gives. Both
// counters start the pass at 0 and advance together, so at stop 1 ShowGift finds the gift of house
// 1.
void Game10Manager::RemoveGift(GameObject* gift, GameObject* train) {
    Game10Actor* a = Actor(gift);
    if (!a || !train) return;
    ++_indexHouse;
    ++_countGift;
    _atStop = false;
    a->SetRaycast(false);
    // SetRaycast reads this at the later stops and keeps the gift on the train from being dragged.
    a->SetLoaded(true);
    Ref<GameObject> g = gift, car = train;
    auto seq = sequence();
    seq->append(tw::jumpTo(&gift->transform(), train->transform().position(), 1, 1, 0.5f));
    seq->appendInterval(0.3f);
    seq->appendCallback([this, g, car] {
        Game10Actor* who = Actor(g.get());
        if (!who) return;
        if (_dropObj) g->setParent(_dropObj.get(), true);
        who->SetOldParent(_dropObj.get());
        MoveMap();
        who->SetDefaultPos(car.get());
    });
}

// Places the houses in a random order, once, after the fourth friend is loaded; the candy and gift
// passes go along the same row.
void Game10Manager::RoundTwo() {
    auto seq = sequence();
    seq->appendCallback([this] {
        std::erase_if(_houseList, [](const Ref<GameObject>& g) { return !g; });
        for (size_t i = 0; i < kFour && i < _spawnHousePos.size() && !_houseList.empty(); ++i) {
            GameObject* house = Game::Scripts::Common::TakeRandom(_houseList).get();
            if (GameObject* at = _spawnHousePos[i].get()) house->transform().setPosition(at->transform().position());
            house->setActive(true);
            // The house at _spawnHousePos[i] gets index i here, and StopHouse and ShowGift look
            // houses up by that index.
            _activeHouse.push_back(house);
        }
        if (_activeHouse.size() < kFour)
            Log::error("Game10Manager: only " + std::to_string(_activeHouse.size()) + " houses placed");
        MoveMap();
    });
}

// Slides the strip until place _indexHouse is at the stop. Indexes 0 to 3 are houses and 4 ends
// the pass, so _spawnHousePos needs a fifth entry. At the end of a pass the strip goes back, and
// the old value of _round picks what follows: 0 the candies, 1 the gifts, 2 the finale.
void Game10Manager::MoveMap() {
    GameObject* strip = _houseListObj.get();
    if (!strip || _indexHouse < 0 || size_t(_indexHouse) >= _spawnHousePos.size() ||
        !_spawnHousePos[size_t(_indexHouse)]) {
        EndRound("no house strip or no house place " + std::to_string(_indexHouse) + " authored");
        return;
    }
    // The strip moves so that the place comes to where the strip started (the train's stop).
    float offset = _spawnHousePos[size_t(_indexHouse)]->transform().position().x - strip->transform().position().x;
    // With the strip started at 0 and now at -10, a place at 10 has offset 20 and the target is
    // -20, which brings the place to 0. This relies on the places moving with the strip.
    float target = _houseListPos.x - offset;
    _atStop = false;
    auto seq = sequence();
    seq->appendCallback([this] {
        SetRaycast(false);
        SetScroll(_backgroundSpeed);
        _moving = true;
    });
    seq->append(tw::moveXTo(&strip->transform(), target, kTravel));
    seq->appendCallback([this] {
        SetScroll(0);
        _moving = false;
        // Must come before SetRaycast, which walks _giftActive: a gift added afterwards would be
        // passed over.
        if (_state == TrainState::GiftForZB) ShowGift();
        SetRaycast(true);
        if (_indexHouse != int(kFour)) {
            _atStop = true;
            return;
        }
        // Put back without a tween, so that the next pass starts from the first place again.
        if (_houseListObj) _houseListObj->transform().setPosition(_houseListPos);
        _indexHouse = 0;
        int old = _round++;
        // Shuts the layer that was opened just above; the next slide opens it again at its stop.
        SetRaycast(false);
        if (old == 0) {
            RoundThree();
        } else if (old == 1) {
            RoundFour();
        } else {
            _state = TrainState::None;
            ClaimGift();
        }
    });
}

void Game10Manager::GoHome(GameObject* character, GameObject* house) {
    // A house without a CharacterPos takes the friend at its own position.
    GameObject* at = house ? house->findChild("CharacterPos") : nullptr;
    Deliver(character, house, at ? at : house);
}

void Game10Manager::CandyGoHome(GameObject* candy, GameObject* house) { Deliver(candy, house, house); }

// Hands a friend or candy over and travels on after the landing. The index goes up first, so
// MoveMap heads for the next house; the fourth delivery makes it 4, the end of the pass.
void Game10Manager::Deliver(GameObject* actor, GameObject* house, GameObject* at) {
    if (!actor || !house || !at) return;
    ++_indexHouse;
    _atStop = false;
    // Unloaded, so that SetRaycast at the next stop does not switch a delivered friend on again.
    if (Game10Actor* a = Actor(actor)) a->SetLoaded(false);
    Ref<GameObject> g = actor, h = house;
    auto seq = sequence();
    seq->append(tw::jumpTo(&actor->transform(), at->transform().position(), 1, 1, 0.5f));
    seq->appendCallback([this, g, h] {
        // As a child of the house the actor slides away with it.
        if (g && h) g->setParent(h.get(), true);
        MoveMap();
    });
}

// Only puts the candies out; the strip stays until Load has counted the fourth.
void Game10Manager::RoundThree() {
    _state = TrainState::Candy;
    Show(_candyList, _candyActive, 0.5f, "candies");
}

void Game10Manager::RoundFour() {
    // Set before the slide, because on arrival MoveMap puts out a gift only in this state.
    _state = TrainState::GiftForZB;
    auto seq = sequence();
    seq->appendCallback([this] { MoveMap(); });
}

// Shows the gift that waits as a child of the present stop's house and enters it in _giftActive
// for SetRaycast and ClaimGift.
void Game10Manager::ShowGift() {
    // The stop after the fourth house has no gift: only the houses of the journey put one out.
    if (_countGift < 0 || size_t(_countGift) >= _activeHouse.size()) return;
    GameObject* house = _activeHouse[size_t(_countGift)].get();
    GameObject* gift = house ? house->findChild("GiftForZB") : nullptr;
    Game10Actor* a = Actor(gift);
    if (!a) {
        Log::error("Game10Manager: house " + (house ? house->name() : std::string("?")) + " has no GiftForZB");
        return;
    }
    gift->transform().setLocalScale({0, 0, 0});
    a->SetDefaultPos(house->findChild("GiftForZBPos"));
    a->SetOldParent(_dropObj.get());  // dragged on the top layer, over the train
    gift->setActive(true);
    _giftActive.push_back(gift);
    own(tw::scaleTo(&gift->transform(), 1.0f, 0.5f));
}

// The finale runs by itself: Zubby's house slides in, the gifts jump to it in turn, the score is
// added and the game finishes 1.5 s after the cheer.
void Game10Manager::ClaimGift() {
    GameObject* home = _zbHouse.get();
    if (!home || _spawnHousePos.empty() || !_spawnHousePos[0] || !_houseListObj) {
        EndRound("no house for Zubby authored");
        return;
    }
    // Zubby's house comes to the stop as the first house of every pass did.
    float offset = _spawnHousePos[0]->transform().position().x - _houseListObj->transform().position().x;
    // The house shifts by the distance between the strip and its first place: with the strip at 0,
    // the place at 20 and the house at 20, it ends at 0.
    float target = home->transform().position().x - offset;
    auto seq = sequence();
    seq->appendCallback([this] {
        SetScroll(_backgroundSpeed);
        _moving = true;
    });
    seq->append(tw::moveXTo(&home->transform(), target, kTravel));
    seq->appendCallback([this] {
        SetScroll(0);
        _moving = false;
    });
    // The claiming step: every gift on the train jumps to Zubby's door, and Zubby is delighted.
    int n = 0;
    for (auto& g : _giftActive) {
        if (!g) continue;
        Ref<GameObject> gift = g, house = home;
        // Four gifts get -120, -40, 40 and 120, which the division by 108 turns into about -1.11
        // to 1.11 round the door. Empty entries use up no place.
        float x = -120.0f + 80.0f * float(n++);
        // The door's position is read inside the callback, after the slide; read while the
        // sequence is built, it would be the one before the slide.
        seq->appendCallback([gift, house, x] {
            if (!gift || !house) return;
            GameObject* at = house->findChild("GiftPos");
            Vec3 dest = (at ? at : house.get())->transform().position() + Vec3{x / 108.0f, 0, 0};
            tw::jumpTo(&gift->transform(), dest, 1, 1, 0.4f);
        });
        // The jump is not part of seq, so this wait of the same length keeps the gifts one after
        // another.
        seq->appendInterval(0.4f);
    }
    seq->appendCallback([this] {
        if (_zubbyCharacter)
            if (auto* a = _zubbyCharacter->getComponent<Game::Scripts::Anim::AnimControl>())
                a->SetAnimationState(StateAnim::EXCITED);
        AudioManager::Play_Voice_Hooray();
        if (auto* s = ScoreManager::Instance()) s->AddScore();
    });
    seq->appendInterval(1.5f);
    seq->appendCallback([this] {
        // Set before the finish, so that a later EndRound cannot finish the game a second time.
        _ended = true;
        if (auto* lm = LevelManager::Instance()) lm->FinishGame();
    });
}

// Sets the actors' own switches by _state alone; `status` reaches only the CanvasGroup of _dropObj
// at the end. So a call with false may still switch a loaded friend on, while the layer it sits in
// is shut.
void Game10Manager::SetRaycast(bool status) {
    // Walks only the actors that are shown (fewer gifts than houses may be out), and switches on
    // only those still on the train: a delivered friend or candy stays in its house.
    auto each = [](std::vector<Ref<GameObject>>& list, auto fn) {
        for (auto& g : list)
            if (Game10Actor* a = Actor(g.get())) fn(a);
    };
    switch (_state) {
        case TrainState::Character:
            each(_activeCharacter, [](Game10Actor* a) {
                a->SetCorrectItem(false);
                if (a->Loaded()) a->SetRaycast(true);
            });
            break;
        case TrainState::Candy:
            // The friends are home by now, so they count as taken and no longer block hits.
            each(_activeCharacter, [](Game10Actor* a) {
                a->SetCorrectItem(true);
                a->SetRaycast(false);
            });
            each(_candyActive, [](Game10Actor* a) { a->SetCorrectItem(false); });
            break;
        case TrainState::GiftForZB:
            each(_activeCharacter, [](Game10Actor* a) {
                a->SetCorrectItem(true);
                a->SetRaycast(false);
            });
            each(_candyActive, [](Game10Actor* a) {
                a->SetCorrectItem(false);
                a->SetRaycast(false);
            });
            each(_giftActive, [](Game10Actor* a) {
                a->SetCorrectItem(false);
                a->SetRaycast(!a->Loaded());  // a gift at its house can be loaded, one on the train stays
            });
            break;
        default:
            break;
    }
    if (_dropObj)
        if (auto* group = _dropObj->getComponent<CanvasGroup>()) group->blocksRaycasts = status;
}

// Ends a journey that cannot go on. Each reason is logged, but _ended lets the game finish only
// once.
void Game10Manager::EndRound(const std::string& why) {
    Log::error("Game10Manager: " + why + "; the journey ends");
    if (_ended) return;
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game10
