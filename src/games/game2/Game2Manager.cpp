/*
 * Runs the round as a loop: up to three friends appear, a bus in one of their colours drives in, a
 * matching friend boards, the bus leaves, a new friend takes the free place and the next bus
 * comes, until the score reaches its maximum. _activeColor lists the colours of the waiting
 * friends and must change together with _activeCharacter, since bus colours are drawn from it.
 * _busStop is true only while a bus stands ready; it gates drags, drops and the countdown to the
 * hint hand. Timed sequences chain the steps, so their lengths depend on each other.
 */
#include "src/games/game2/Game2Manager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game2/BusGame2Controller.h"
#include "src/games/game2/CharacterGame2Controller.h"

namespace Game::Scripts::Gameplay::Game2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::ItemColor;
namespace tw = engine::tween;

namespace {
// Null for a null object as well as for one without the controller, so it also serves as a filter.
CharacterGame2Controller* Ctrl(GameObject* g) { return g ? g->getComponent<CharacterGame2Controller>() : nullptr; }

// Depth-first, inactive objects included: the hand is authored hidden.
GameObject* FindTagged(GameObject* from, std::string_view tag) {
    if (!from) return nullptr;
    if (from->compareTag(tag)) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (GameObject* g = FindTagged(from->child(i), tag)) return g;
    return nullptr;
}
}  // namespace

void Game2Manager::OnRegistered() {
    GameObject* hand = FindTagged(gameObject()->root(), "TayChi");
    if (!hand) hand = findWithTag("TayChi", true);
    _tutorialHand = hand;
}

void Game2Manager::onStart() {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(2);
    // Read for its side effect: it warms up an interstitial when one is due.
    if (auto* ads = JRB::Ads::AdsManager::Instance()) (void)ads->HasInters();
    // Silence comes first, or it would also cut the music started next.
    if (auto* a = AudioManager::Instance()) a->StopAll();
    Game::Scripts::Common::PlayGameMusic();
    StartGame();
}

void Game2Manager::StartGame() {
    auto seq = sequence();
    seq->appendCallback([this] { ShowCharacter(); });
    // The first bus sets off at 0.5 s and is ready 2.5 s later, at 3 s. The third friend starts
    // growing after a 1 s delay and is full size at about 1.5 s, so all are in place before a drag
    // can begin.
    seq->appendInterval(0.5f);
    seq->appendCallback([this] { ShowBus(); });
}

void Game2Manager::ShowCharacter() {
    auto seq = sequence();
    seq->appendCallback([this] {
        GetCharacter();
        for (size_t i = 0; i < _activeCharacter.size() && i < _characterSpawnPos.size(); ++i)
            PlaceCharacter(_activeCharacter[i].get(), _characterSpawnPos[i].get(), 0.5f * float(i));
    });
}

void Game2Manager::GetCharacter() {
    if (_listCharacter.empty()) return;
    // Entries without the controller go first, because the colour lambda below dereferences Ctrl's
    // result unchecked.
    std::erase_if(_listCharacter, [](const Ref<GameObject>& g) { return !Ctrl(g.get()); });
    size_t places = std::min<size_t>(3, _characterSpawnPos.size());
    std::vector<Ref<GameObject>> drawn;
    Game::Scripts::Common::DrawDistinct(
        _listCharacter, places, _activeColor, drawn,
        [](const Ref<GameObject>& g) { return Ctrl(g.get())->CharacterColor(); }, "Game2Manager");
    for (auto& g : drawn) _activeCharacter.push_back(g);
}

void Game2Manager::PlaceCharacter(GameObject* character, GameObject* place, float delay) {
    auto* c = Ctrl(character);
    if (!c || !place) return;
    character->transform().setPosition(place->transform().position());
    character->setParent(_characterParent.get(), true);
    character->setAsLastSibling();
    c->SetDefaultPos(place);
    c->SetCorrectItem(false);
    // Starts at zero size so that the friend stays unseen until its delay has passed and then pops
    // up.
    character->transform().setLocalScale({0, 0, 0});
    character->setActive(true);
    tw::scaleTo(&character->transform(), Vec3::one(), 0.5f)->setDelay(delay);
}

void Game2Manager::ShowBus() {
    GameObject* bus = _bus.get();
    auto* ctrl = bus ? bus->getComponent<BusGame2Controller>() : nullptr;
    if (!ctrl || !_startPosBus || !_stopPosBus) {
        EndRound("no bus or bus stops authored");
        return;
    }
    // Stops the endless pulses left on the bus by BusIdle and RemoveBus, which would otherwise go
    // on changing its scale during the new arrival.
    tw::kill(&bus->transform());
    _busStop = false;
    _tutorialTime = 5;
    if (_activeColor.empty()) {
        EndRound("nobody is waiting for a bus");
        return;
    }
    // Drawn from the waiting friends' colours, so somebody can board. A colour held by two friends
    // has two entries: with red, red and white waiting, two of the three draws give a red bus.
    ctrl->SetBusColor(_activeColor[size_t(Random::range(0, int(_activeColor.size())))]);
    // A pulse can be stopped in mid-swing, with the bus as large as 1.1, so the size is set back
    // here.
    bus->transform().setLocalScale(Vec3::one());
    bus->transform().setPosition(_startPosBus->transform().position());
    bus->setActive(true);
    if (_fxSmoke) _fxSmoke->setActive(true);
    _busMoving = true;
    auto seq = sequence();
    // Ties the whole sequence to the bus transform, so that a kill on that transform reaches its
    // callbacks too.
    seq->setTarget(&bus->transform());
    seq->append(tw::moveTo(&bus->transform(), _stopPosBus->transform().position(), 2));
    seq->insertCallback(1, [] { AudioManager::Play_SFX_RemoveBus(); });
    seq->insertCallback(2, [] { AudioManager::Stop_SFX_RemoveBus(); });
    seq->append(tw::scaleAxisTo(&bus->transform(), tw::Axis::X, 0.9f, 0.3f));
    seq->append(tw::scaleAxisTo(&bus->transform(), tw::Axis::X, 1, 0.2f));
    seq->appendCallback([this] {
        AudioManager::Play_SFX_BusOpenDoor();
        if (_fxSmoke) _fxSmoke->setActive(false);
        _busMoving = false;
        BusIdle();
        _busStop = true;
        // Clears the flag left raised by the friend that boarded the previous bus; without this no
        // further drag could begin.
        _isDrag = false;
    });
}

void Game2Manager::BusIdle() {
    if (!_bus) return;
    tw::scaleAxisTo(&_bus->transform(), tw::Axis::Y, 1.05f, 0.2f)->setLoops(-1, tw::LoopType::Yoyo);
}

void Game2Manager::RemoveCharacter(GameObject* character) {
    auto* c = Ctrl(character);
    if (!c) return;
    _tutorialTime = 15;
    auto it = std::find_if(_activeCharacter.begin(), _activeCharacter.end(),
                           [&](const Ref<GameObject>& g) { return g.get() == character; });
    if (it != _activeCharacter.end()) _activeCharacter.erase(it);
    // Erases a single entry, since a refill can bring a colour that is already waiting: when a red
    // friend boards from red, red and white, red and white must remain.
    auto col = std::find(_activeColor.begin(), _activeColor.end(), c->CharacterColor());
    if (col != _activeColor.end()) _activeColor.erase(col);
    character->setParent(_busParent.get(), true);
    character->setAsFirstSibling();
    character->transform().setLocalScale({-1, 1, 1});
    Ref<GameObject> home = c->DefaultPos();
    auto seq = sequence();
    seq->appendCallback([this, ch = Ref<GameObject>(character)] { RemoveBus(ch.get()); });
    // The departure takes 2 s, which leaves 1.5 s without a bus. With a wait under 2 s, ShowBus
    // would kill the departure before its last callback hides the passenger.
    seq->appendInterval(3.5f);
    seq->appendCallback([this, home] {
        // The refill comes before the check, because the check may call ShowBus, which needs the
        // newcomer's colour in _activeColor.
        GetOneCharacter(home.get());
        CheckFinishGame();
    });
}

void Game2Manager::RemoveBus(GameObject* character) {
    GameObject* bus = _bus.get();
    if (!bus) return;
    _tutorialTime = 5;
    _busStop = false;
    _busMoving = true;
    Ref<GameObject> passenger = character;
    // Without an end place the bus stays where it is, but the sequence still lasts 2 s and hides
    // the passenger.
    Vec3 end = _endPosBus ? _endPosBus->transform().position() : bus->transform().position();
    auto seq = sequence();
    seq->setTarget(&bus->transform());
    seq->onStart([this] {
        GameObject* b = _bus.get();
        if (!b) return;
        tw::scaleTo(&b->transform(), Vec3::one() * 1.1f, 0.2f)->setLoops(-1, tw::LoopType::Yoyo);
        AudioManager::Play_SFX_RemoveBus();
        if (_fxSmoke) _fxSmoke->setActive(true);
    });
    seq->appendCallback([this] {
        if (_bus && _bus->parent()) _bus->parent()->setAsLastSibling();
    });
    seq->append(tw::moveTo(&bus->transform(), end, 2));
    seq->insertCallback(1, [] { AudioManager::Stop_SFX_RemoveBus(); });
    seq->appendCallback([this, passenger] {
        if (passenger) passenger->setActive(false);
        _busMoving = false;
    });
}

void Game2Manager::GetOneCharacter(GameObject* defaultPos) {
    std::erase_if(_listCharacter, [](const Ref<GameObject>& g) { return !Ctrl(g.get()); });
    // When nobody is left to draw, the place stays empty and _activeColor shrinks with each
    // boarding; once it is empty, ShowBus ends the round.
    if (_listCharacter.empty() || !defaultPos) return;
    size_t pick = size_t(Random::range(0, int(_listCharacter.size())));
    Ref<GameObject> g = _listCharacter[pick];
    _listCharacter.erase(_listCharacter.begin() + long(pick));
    _activeColor.push_back(Ctrl(g.get())->CharacterColor());
    _activeCharacter.push_back(g);
    PlaceCharacter(g.get(), defaultPos, 0);
}

void Game2Manager::CheckFinishGame() {
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    if (score) score->AddScore();
    // Without a ScoreManager this test fails, so the round finishes after the first friend.
    if (score && score->Score() < score->MaxScore()) {
        Log::debug("showbus");
        ShowBus();
    } else if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) {
        _ended = true;
        lm->FinishGame();
    }
}

void Game2Manager::EndRound(const char* why) {
    Log::error(std::string("Game2Manager: ") + why + "; the round ends");
    // A repeated call is still logged but does not finish the game a second time.
    if (_ended) return;
    _ended = true;
    _busStop = false;
    if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
}

void Game2Manager::onUpdate() {
    // The countdown stands still while the bus drives, so the hint waits for 5 s of standing time
    // and then repeats at that interval.
    if (!_busStop) return;
    _tutorialTime -= Time::deltaTime();
    if (_tutorialTime <= 0) {
        _tutorialTime = 5;
        StartTutorial();
    }
}

void Game2Manager::StartTutorial() {
    if (_activeCharacter.empty() || !_tutorialHand || !_bus) return;
    auto* bus = _bus->getComponent<BusGame2Controller>();
    GameObject* match = nullptr;
    // The first waiting friend of the bus's colour is shown; if none matches, the hand stays as it
    // is.
    for (auto& g : _activeCharacter)
        if (auto* c = Ctrl(g.get()); c && bus && c->CharacterColor() == bus->BusColor()) {
            match = g.get();
            break;
        }
    if (!match) return;
    GameObject* hand = _tutorialHand.get();
    // Ends a hint still under way, so that two moves do not pull the hand at once.
    tw::kill(&hand->transform());
    hand->transform().setPosition(match->transform().position());
    hand->setActive(true);
    tw::moveTo(&hand->transform(), _bus->transform().position(), 1.5f)->onComplete([h = Ref<GameObject>(hand)] {
        if (h) h->setActive(false);
    });
}

}  // namespace Game::Scripts::Gameplay::Game2
