/*
 * Runs the turns of the egg game as a chain of timed sequences. StartGame pops up the eggs and
 * later opens the bubble; a tap then arrives through CheckEggsClick, and the right egg goes on to
 * RemoveEggs, which stages it in the middle. Once both cracks are drawn the egg calls DropEggs,
 * which brings out a toy and ends in CheckFinishGame, where the next turn may start. _isClick and
 * _countClick, shared with the eggs, decide whether a tap counts and what it means, while _ended
 * keeps further turns from starting.
 */
#include "src/games/game5/Game5Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/LevelStart.h"
#include "src/games/common/Round.h"
#include "src/games/game5/ItemGame5Controller.h"
#include "src/interaction/TutorialManager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game5 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

namespace {
constexpr size_t kEggs = 6;  // eggs hanging in a turn

// Gives null for an empty reference as well as for an object without the controller, so callers
// can use it as a filter.
ItemGame5Controller* Egg(const GameObject* g) { return g ? g->getComponent<ItemGame5Controller>() : nullptr; }

// The hand points at the egg itself; the egg's own position is its hook, at the top.
Transform* TapPoint(ItemGame5Controller* egg) {
    if (!egg) return nullptr;
    return egg->TrungFull() ? &egg->TrungFull()->transform() : &egg->transform();
}
}  // namespace

void Game5Manager::onStart() {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(5);
    // Read for its side effect: it warms up an interstitial when one is due.
    if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    // Has to come before the music starts, or it would silence that too.
    if (auto* a = AudioManager::Instance()) a->StopAll();
    Game::Scripts::Common::PlayGameMusic();
    StartGame();
}

void Game5Manager::StartGame() {
    if (_ended) return;
    auto seq = sequence();
    seq->appendCallback([this] { XuatHienTrung(); });
    // The bubble chooses from _activeEggs, which the first step fills, so it must come later. At 3
    // seconds the sixth egg is just starting to pop up; taps open about a second after that, when
    // it has its full size.
    seq->appendInterval(3);
    seq->appendCallback([this] { XuatHienBongNghi(); });
}

// Draws eggs at random without repeats: each pick leaves the local candidates list, while
// _eggsList itself stays untouched, so eggs that are not asked for can return in later turns.
void Game5Manager::XuatHienTrung() {
    if (_ended) return;
    std::vector<Ref<GameObject>> candidates;
    for (auto& g : _eggsList)
        if (Egg(g.get())) candidates.push_back(g);
    // The smaller of the two counts rules: with four authored places only four eggs hang, and with
    // fewer candidates than places the loop stops when they run out.
    size_t places = std::min(kEggs, _eggsSpawnPos.size());
    if (candidates.size() < places)
        Log::error("Game5Manager: only " + std::to_string(candidates.size()) + " eggs left for " +
                   std::to_string(places) + " places; the turn shows fewer");
    _eggReady = false;
    _broken = false;
    auto seq = sequence();
    seq->appendCallback([this, candidates, places]() mutable {
        for (size_t index = 0; index < places && !candidates.empty(); ++index) {
            GameObject* place = _eggsSpawnPos[index].get();
            size_t pick = size_t(Random::range(0, int(candidates.size())));
            Ref<GameObject> egg = candidates[pick];
            candidates.erase(candidates.begin() + long(pick));
            // Switching the egg off first makes the activation below run its onEnable even if it
            // was already active. The pop is created after that, since onDisable kills tweens on
            // the egg's transform.
            egg->setActive(false);
            if (place) egg->transform().setPosition(place->transform().position());
            egg->transform().setLocalScale({0, 0, 0});
            egg->setActive(true);  // its parts reset
            auto pop = tw::scaleTo(&egg->transform(), Vec3::one(), 0.5f);
            // The eggs appear one after another: index 0 starts at 0.5 s, index 5 at 0.5 + 0.5 * 5
            // = 3 s, each with its sound as its own pop begins.
            pop->setDelay(0.5f + 0.5f * float(index));
            pop->onStart([] { AudioManager::Play_SFX_TrungMocRa(); });
            ItemRotate(egg.get());
            _activeEggs.push_back(egg);
        }
    });
    seq->appendInterval(0.15f);
    seq->appendCallback([this] {
        for (auto& g : _activeEggs) ItemRotate(g.get());
    });
}

// Swings the egg between -5 and 5 degrees without end; Yoyo plays each pass backwards after the
// forward one, so there is no jump at the turn.
void Game5Manager::ItemRotate(GameObject* item) {
    if (!item) return;
    auto seq = tw::sequence();
    // Makes the endless swing findable by the egg's transform: killing by that transform in
    // ResetTranform, TachTrung or onDisable is what stops it.
    seq->setTarget(&item->transform());
    seq->append(tw::rotateTo(&item->transform(), Vec3{0, 0, -5}, 0.75f));
    seq->append(tw::rotateTo(&item->transform(), Vec3{0, 0, 5}, 0.75f));
    seq->setLoops(-1, tw::LoopType::Yoyo);
}

// The kill must come before the angle is cleared, or the swing would tilt the egg again. It takes
// every tween on the transform, not just the swing.
void Game5Manager::ResetTranform(GameObject* item) {
    if (!item) return;
    tw::kill(&item->transform());
    item->transform().setLocalEulerAngles({0, 0, 0});
}

// Picks the wanted egg among those hanging now and opens the choice once the bubble has grown. The
// egg leaves _eggsList when it is asked for, not when it is found: with ten eggs in the list, the
// next turn draws from nine.
void Game5Manager::XuatHienBongNghi() {
    if (_ended) return;
    std::vector<GameObject*> live;
    for (auto& g : _activeEggs)
        if (Egg(g.get())) live.push_back(g.get());
    if (live.empty()) {
        EndRound("no eggs to choose from");
        return;
    }
    ItemGame5Controller* q = Egg(live[size_t(Random::range(0, int(live.size())))]);
    _questionEggs = q;
    // Closed until the bubble shows it: a tap on it now would start the staging, and the opening
    // below would then ask for the choice again in the middle of it.
    _isClick = false;
    // Never shown again.
    std::erase_if(_eggsList, [q](const Ref<GameObject>& g) { return g.get() == q->gameObject(); });
    auto seq = sequence();
    seq->appendCallback([this, q] {
        if (_question) {
            _question->setSprite(q->QuestionSprite());
            _question->setNativeSize();
        }
        if (_bongNghi) {
            _bongNghi->transform().setLocalScale({0, 0, 0});
            _bongNghi->setActive(true);
        }
    });
    if (_bongNghi) seq->append(tw::scaleTo(&_bongNghi->transform(), Vec3::one(), 0.5f));
    seq->appendInterval(0.5f);
    // Only here does the choice open: 0.5 s of growing plus a 0.5 s pause after the bubble
    // appears. The hint countdown starts at the same moment, so the staging does not eat into it.
    seq->appendCallback([this] {
        _isClick = true;
        _countClick = CountClick::One;
        _hintPending = true;
        _hintTime = kHintDelay;
    });
}

// Counts down to a single hint per question. The pending flag is cleared before the hand is
// requested, so the request is not repeated every frame.
void Game5Manager::onUpdate() {
    if (!_hintPending) return;
    // Not if the child has already found the egg.
    if (_countClick != CountClick::One || !_questionEggs || _ended) {
        _hintPending = false;
        return;
    }
    _hintTime -= Time::deltaTime();
    if (_hintTime > 0) return;
    _hintPending = false;
    if (auto* tm = JRB::Tutorial::TutorialManager::Instance()) tm->StartPointer(TapPoint(_questionEggs.get()), true);
}

// The tapped egg has already closed _isClick. A wrong choice reopens it here at once; for the
// right one RemoveEggs reopens it together with the step to CountClick::Two.
void Game5Manager::CheckEggsClick(ItemGame5Controller* eggs) {
    AudioManager::Play_SFX_PopUp();
    // The null test matters before the first bubble: _questionEggs is empty then, and a null egg
    // would otherwise count as the right one.
    if (eggs && eggs == _questionEggs.get()) {
        AudioManager::Stop_SFX_DropCorrect();
        AudioManager::Play_SFX_DropCorrect();
        RemoveEggs();
        if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
        return;
    }
    _isClick = true;
    _hintTime = kHintDelay;  // a child trying eggs is not idle
    if (eggs) FailItem(eggs->gameObject());
    AudioManager::Play_SFX_Wrong();
}

// Red lasts 0.3 s: 0.2 s of shaking and a 0.1 s pause. The callbacks hold the image as a Ref and
// test it, since it may be gone by the time they run.
void Game5Manager::FailItem(GameObject* item) {
    auto* egg = Egg(item);
    if (!egg) return;
    Ref<Image> trung = egg->TrungFull();
    auto seq = sequence();
    seq->onStart([trung] {
        if (trung) trung->setColor({1, 0, 0, 1});
    });
    seq->append(tw::shakeRotation(&item->transform(), 0.2f, 10, 10, 90));
    seq->appendInterval(0.1f);
    seq->appendCallback([trung] {
        if (trung) trung->setColor(Color::white());
    });
}

void Game5Manager::RemoveEggs() {
    ItemGame5Controller* q = _questionEggs.get();
    if (!q) return;
    GameObject* egg = q->gameObject();
    if (_mask) JRB::Common::Master::ChangeAlpha(_mask.get(), 0);
    // With the chosen egg taken out, _activeEggs holds just the ones to be shrunk away. The copy
    // below fixes that set for building the sequence, whatever happens to the member later.
    std::erase_if(_activeEggs, [egg](const Ref<GameObject>& g) { return g.get() == egg; });
    ResetTranform(egg);
    std::vector<Ref<GameObject>> others = _activeEggs;
    auto seq = sequence();
    // Cracking is allowed from the start of the staging, not just after it, which is why the last
    // step must check _broken.
    seq->onStart([this] {
        _isClick = true;
        _countClick = CountClick::Two;
    });
    if (q->Moc()) seq->append(tw::scaleTo(&q->Moc()->transform(), 0.0f, 0.1f));
    if (_bongNghi) seq->append(tw::scaleTo(&_bongNghi->transform(), 0.0f, 0.5f));
    bool first = true;
    for (auto& o : others) {
        auto shrink = tw::scaleTo(&o->transform(), 0.0f, 0.5f);
        shrink->onComplete([o] {
            if (o) o->setActive(false);
        });
        // The first shrink opens a new step after the bubble has closed and the rest join it, so
        // all the other eggs vanish in the same half second.
        if (first)
            seq->append(shrink);
        else
            seq->join(shrink);
        first = false;
    }
    // XuatHienTrung only appends to this list, so it must be empty before the next turn.
    seq->appendCallback([this] { _activeEggs.clear(); });
    seq->appendInterval(0.5f);
    if (_endPosEggs) seq->append(tw::moveTo(&egg->transform(), _endPosEggs->transform().position(), 0.5f));
    if (_mask) seq->join(engine::tween::fadeTo(_mask.get(), 0.75f, 0.25f));
    seq->join(tw::scaleTo(&egg->transform(), Vec3{3, 3, 3}, 0.5f));
    seq->appendInterval(0.5f);
    Ref<GameObject> chosen = egg;
    seq->appendCallback([this, chosen] {
        // A child quick enough to crack the egg during its move has nothing left to be shown.
        if (_broken || !chosen) return;
        ItemRotate(chosen.get());
        _eggReady = true;
        if (auto* tm = JRB::Tutorial::TutorialManager::Instance()) tm->StartPointer(TapPoint(Egg(chosen.get())), true);
    });
}

// Takes a random toy, so that no toy is won twice, and gives it the shelf place numbered by
// _countToy. Without a toy or a place the round ends early: with five places, a sixth toy finds
// index 5 out of range.
void Game5Manager::DropEggs() {
    ItemGame5Controller* q = _questionEggs.get();
    if (!q || _ended) return;
    _broken = true;
    _eggReady = false;
    // Empty references are dropped first, so the pick below cannot land on one.
    std::erase_if(_listToy, [](const Ref<GameObject>& g) { return !g; });
    if (_listToy.empty()) {
        EndRound("no toys left to come out of the egg");
        return;
    }
    if (size_t(_countToy) >= _endPosToy.size() || !_endPosToy[size_t(_countToy)]) {
        EndRound("no shelf place for toy " + std::to_string(_countToy + 1));
        return;
    }
    size_t pick = size_t(Random::range(0, int(_listToy.size())));
    Ref<GameObject> toy = _listToy[pick];
    _listToy.erase(_listToy.begin() + long(pick));
    GameObject* shelfPlace = _endPosToy[size_t(_countToy)].get();
    Ref<ItemGame5Controller> egg = q;
    Image* top = q->CatTren();
    Image* bottom = q->CatDuoi();
    auto seq = sequence();
    seq->onStart([] { AudioManager::Play_SFX_MoTrung(); });
    seq->appendCallback([egg] {
        if (egg) egg->TachTrung();
    });
    if (top) seq->append(tw::moveYTo(&top->transform(), top->transform().position().y + 1.5f, 0.75f));
    if (bottom) seq->join(tw::moveYTo(&bottom->transform(), bottom->transform().position().y - 1.5f, 0.75f));
    if (q->AnhSang()) seq->join(tw::scaleTo(&q->AnhSang()->transform(), 0.0f, 0.75f));
    seq->appendCallback([this, toy] {
        if (!toy) return;
        if (_spawnToy) toy->transform().setPosition(_spawnToy->transform().position());
        toy->transform().setLocalScale({0, 0, 0});
        toy->setActive(true);
    });
    seq->appendInterval(0.3f);
    seq->append(tw::scaleTo(&toy->transform(), Vec3::one(), 0.5f));
    if (_mask) seq->append(engine::tween::fadeTo(_mask.get(), 0, 0.2f));
    seq->append(tw::moveTo(&toy->transform(), shelfPlace->transform().position(), 0.5f));
    seq->join(tw::scaleTo(&toy->transform(), 0.6f, 0.5f));
    // The halves shrink while the toy travels. The hook and the light have been scaled to zero by
    // then, and TachTrung has hidden the whole egg and its cracks.
    if (top) seq->join(tw::scaleTo(&top->transform(), 0.0f, 0.5f));
    if (bottom) seq->join(tw::scaleTo(&bottom->transform(), 0.0f, 0.5f));
    Ref<GameObject> place = shelfPlace;
    seq->appendCallback([this, toy, place] {
        if (toy && place) toy->setParent(place->parent(), true);
        // Counted before the finish check, because that may begin another turn, whose toy needs
        // the next shelf place.
        ++_countToy;
        AudioManager::Play_Voice_Wow();
        CheckFinishGame();
    });
}

// ScoreTurn decides: true means another turn, otherwise nothing more is scheduled here.
void Game5Manager::CheckFinishGame() {
    if (Game::Scripts::Common::ScoreTurn(_ended)) StartGame();
}

// Used when a turn cannot go on for lack of eggs, toys or shelf places; taps are closed first.
void Game5Manager::EndRound(const std::string& why) {
    _isClick = false;
    Game::Scripts::Common::EndRoundEarly("Game5Manager", why, _ended);
}

}  // namespace Game::Scripts::Gameplay::Game5
