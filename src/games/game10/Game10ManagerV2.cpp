/*
 * Runs the train journey as a chain of tween sequences, where each accepted drop leads to the next
 * step. Friends board at the school and ride past houses 1 to 4 to the shop; the candies loaded
 * there go round the same houses; a third round collects a gift at each house, and the trip ends
 * at Zubby's. _state tells the round, _currentHouseId the panel ShowHouse brings next, and the
 * counters when a round is complete. After a step, Hint asks NextMove for a drag that would be
 * accepted and points at it.
 */
#include "src/games/game10/Game10ManagerV2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game10/BackgroundHouseGame10V2.h"
#include "src/games/game10/BanhXeAnim.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/CandyShadowGame10V2.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/GiftGame10V2.h"
#include "src/games/game10/HouseGame10v2.h"
#include "src/games/game10/ShadowGiftGame10V2.h"
#include "src/games/game10/SkySlideGame10V2.h"
#include "src/games/game10/ToaTauGame10V2.h"
#include "src/games/game10/ZBHouseGame10V2.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::ItemColor;
using Game::Scripts::Manager::All::StateAnim;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
namespace tw = engine::tween;

namespace {
constexpr float kSlide = 3;
constexpr int kFour = 4;

// The drawn entry leaves the list, so it cannot be drawn twice. The list must not be empty; the
// calling loops test that first.
template <class T>
T TakeRandom(std::vector<T>& from) {
    size_t pick = size_t(Random::range(0, int(from.size())));
    T out = from[pick];
    from.erase(from.begin() + long(pick));
    return out;
}

// Reaches at most the first four entries. Switching on also clears the accepted flag, because an
// actor accepted at one stop could not be accepted at the next while the flag is set.
template <class T>
void SwitchRaycast(std::vector<Ref<T>>& list, bool status) {
    for (size_t i = 0; i < list.size() && i < size_t(kFour); ++i) {
        T* a = list[i].get();
        if (!a) continue;
        a->SetRaycast(status);
        if (status) a->SetCorrectItem(false);
    }
}

// The hierarchy test matters for candies already delivered: SwitchRaycast clears their flag again,
// but they are children of a house panel that has been switched off by then.
bool Usable(const ActorGame10V2* a) {
    return a && !a->CorrectItem() && a->Raycast() && a->gameObject()->activeInHierarchy();
}
}  // namespace

void Game10ManagerV2::onStart() {
    Game::Scripts::Common::StartLevel(10, false);
    // The journey is built for four friends, candies, houses and cars: with fewer it could never end.
    auto count = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& r) { return bool(r); });
    };
    std::string missing;
    if (count(_characters) < kFour || count(_characterSpawnPos) < kFour) missing += " friends or their places;";
    if (count(_candy) < kFour || count(_candySpawnPos) < kFour) missing += " candies or their places;";
    if (count(_characterHouse) < kFour) missing += " houses;";
    if (count(_toaTau) < kFour) missing += " cars;";
    // The panel components of shop and road are tested here because SetUpHouse uses them without a
    // check.
    if (!_truong || !_layKeo || !_duongDi || !_nhaZubby || !_zubby || !_houseSpawnPos || !_houseCenterPos ||
        !_houseEndPos || !_layKeo->getComponent<BackgroundHouseGame10V2>() ||
        !_duongDi->getComponent<BackgroundHouseGame10V2>())
        missing += " scenery or its places;";
    if (!missing.empty()) {
        EndRound("too few" + missing);
        return;
    }
    StartGame();
}

void Game10ManagerV2::StartGame() {
    // The school does not arrive through Slide, which otherwise sets the centre panel. Without
    // this NextMove would find no centre and the first hint would not appear.
    _centerPanel = _truong;
    SpawnCharacter();
    SetUpHouse();
    TauHoaIdle();
    BanhXeIdle();
}

void Game10ManagerV2::SpawnCharacter() {
    auto seq = sequence();
    seq->appendCallback([this] {
        for (size_t i = 0; i < size_t(kFour) && !_characters.empty(); ++i) {
            // A drawn friend leaves _characters and waits in _activeCharacter; GrabCharacter moves
            // it back once it is aboard. CharacterRaycast works on _characters, so it does not
            // reach friends still waiting at the school.
            Ref<CharacterGame10V2> c = TakeRandom(_characters);
            GameObject* place = _characterSpawnPos[i].get();
            GameObject* g = c->gameObject();
            g->transform().setLocalScale({0, 0, 0});
            g->transform().setPosition(place->transform().position());
            c->SetDefaultPos(place);
            g->setActive(true);
            // The delays are 0, 0.3, 0.6 and 0.9 seconds, so the last friend is full size at 0.9 +
            // 0.3 = 1.2, exactly the interval before the hint.
            tw::scaleTo(&g->transform(), Vec3{0.8f, 0.8f, 1}, 0.3f)->setDelay(0.3f * float(i));
            _activeCharacter.push_back(c);
        }
    });
    seq->appendInterval(1.2f);
    seq->appendCallback([this] { Hint(); });
}

void Game10ManagerV2::SetUpHouse() {
    auto seq = sequence();
    seq->appendCallback([this] {
        auto* road = _duongDi->getComponent<BackgroundHouseGame10V2>();
        auto* shop = _layKeo->getComponent<BackgroundHouseGame10V2>();
        road->SetUp(0);
        shop->SetUp(5);
        _activeHouse.push_back(road);
        _activeHouse.push_back(shop);
        // Empty slots must go before the draw, or one could be picked and used. onStart counted
        // only the set ones, so four houses still remain.
        std::erase_if(_characterHouse, [](const Ref<BackgroundHouseGame10V2>& h) { return !h; });
        for (int i = 1; i <= kFour && !_characterHouse.empty(); ++i) {
            Ref<BackgroundHouseGame10V2> h = TakeRandom(_characterHouse);
            h->SetUp(i);
            _activeHouse.push_back(h);
        }
    });
}

// The houses in visiting order, which is the order of their ids; it is empty until the sequence of
// SetUpHouse has run.
std::vector<GameObject*> Game10ManagerV2::HouseOrder() const {
    std::vector<GameObject*> out;
    for (int id = 1; id <= kFour; ++id)
        if (auto* p = Panel(id)) out.push_back(p->gameObject());
    return out;
}

BackgroundHouseGame10V2* Game10ManagerV2::Panel(int id) const {
    for (auto& h : _activeHouse)
        if (h && h->HouseId() == id) return h.get();
    return nullptr;
}

void Game10ManagerV2::TauHoaIdle() {
    for (auto* part : {_dauTau.get(), _toaCam.get(), _toaTrang.get(), _toaTim.get(), _toaDo.get()}) {
        if (!part) continue;
        // The squash loops forever, so an earlier one has to be killed before a new one starts on
        // the same part.
        tw::kill(&part->transform());
        tw::scaleAxisTo(&part->transform(), tw::Axis::Y, 1.06f, 0.2f)->setLoops(-1, tw::LoopType::Yoyo);
    }
    if (_sky) _sky->moving = false;
}

void Game10ManagerV2::TauHoaMove() {
    for (auto* part : {_dauTau.get(), _toaCam.get(), _toaTrang.get(), _toaTim.get(), _toaDo.get()}) {
        if (!part) continue;
        tw::kill(&part->transform());
        // Killing the loop can leave a part half stretched; the reset also gives the next idle
        // squash a clean start from 1.
        part->transform().setLocalScale(Vec3::one());
    }
    if (_sky) _sky->moving = true;
}

void Game10ManagerV2::BanhXeIdle() {
    for (auto& w : _banhXes)
        if (auto* b = w ? w->getComponent<BanhXeAnim>() : nullptr) b->BanhXeIdle();
}

void Game10ManagerV2::BanhXeMove() {
    for (auto& w : _banhXes)
        if (auto* b = w ? w->getComponent<BanhXeAnim>() : nullptr) b->BanhXeMove();
}

// Appends one panel change to seq: both panels move together for kSlide seconds, and either may be
// null. The caller must put the incoming panel at its starting place in an earlier step, since
// only the end points are set here. The centre panel changes after the move, so steps appended
// later already see the new one.
void Game10ManagerV2::Slide(const tw::TweenRef& seq, GameObject* from, GameObject* to) {
    Ref<GameObject> incoming = to;
    seq->appendCallback([this] {
        // Raised when the slide starts, not when it is queued, and lowered by the closing
        // callback; the two must stay paired.
        ++_slides;
        if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    });
    if (to) seq->append(tw::moveTo(&to->transform(), _houseCenterPos->transform().position(), kSlide));
    if (from) {
        auto out = tw::moveTo(&from->transform(), _houseEndPos->transform().position(), kSlide);
        if (to)
            seq->join(out);
        else
            seq->append(out);
    }
    seq->appendCallback([this, incoming] {
        --_slides;
        _centerPanel = incoming;
    });
}

void Game10ManagerV2::GrabCharacter(CharacterGame10V2* character) {
    if (!character) return;
    // Added before the count is tested, so that on the fourth friend CharacterRaycast(false) locks
    // this one as well.
    _characters.push_back(character);
    std::erase(_activeCharacter, Ref<CharacterGame10V2>(character));
    ++_countCharacter;
    if (_countCharacter == kFour) {
        CharacterRaycast(false);
        RoundOne();
    } else {
        Hint();
    }
}

void Game10ManagerV2::RoundOne() {
    auto seq = sequence();
    seq->appendCallback([this] {
        AudioManager::Play_SFX_CoiTau();
        TauHoaMove();
        BanhXeMove();
        _duongDi->setActive(true);
        _duongDi->transform().setPosition(_houseSpawnPos->transform().position());
    });
    Slide(seq, _truong.get(), _duongDi.get());
    seq->appendCallback([this] {
        _truong->setActive(false);
        // Moves on from the road, id 0, to house 1. ShowHouse then finds the road as the panel
        // with the id one lower and slides it out.
        ++_currentHouseId;
        ShowHouse();
    });
}

void Game10ManagerV2::ShowHouse() {
    BackgroundHouseGame10V2* current = Panel(_currentHouseId);
    if (!current) {
        // kNoPanel is the expected end of the gift round and stays silent; another id without a
        // panel means the journey cannot go on, so the round is ended.
        if (_currentHouseId != kNoPanel) EndRound("no scenery panel " + std::to_string(_currentHouseId));
        return;
    }
    BackgroundHouseGame10V2* leaving = Panel(_currentHouseId - 1);
    Ref<GameObject> cur = current->gameObject();
    Ref<GameObject> out = leaving ? leaving->gameObject() : nullptr;
    auto seq = sequence();
    seq->appendCallback([this, cur] {
        TauHoaMove();
        BanhXeMove();
        AudioManager::Play_SFX_CoiTau();
        cur->transform().setPosition(_houseSpawnPos->transform().position());
        cur->setActive(true);
    });
    Slide(seq, out.get(), cur.get());
    seq->appendCallback([this, cur, out] {
        if (_state == Game10State::State2) {
            if (GameObject* s = cur->findChild("ShadowCandy")) {
                s->setActive(true);
                auto* shadow = s->getComponent<CandyShadowGame10V2>();
                float size = shadow ? shadow->_shownScale : 0.3f;
                tw::scaleTo(&s->transform(), Vec3{size, size, 1}, 0.3f);
            }
        } else if (_state == Game10State::State3) {
            GameObject* g = cur->findChild("HopQua");
            if (auto* gift = g ? g->getComponent<GiftGame10V2>() : nullptr) {
                // The box gets its return place before it is shown, so a refused gift has
                // somewhere to hop back to.
                gift->SetDefaultPos(cur->findChild("HopQuaPos"));
                g->setActive(true);
                tw::scaleTo(&g->transform(), Vec3{0.5f, 0.5f, 1}, 0.3f);
            }
        }
        // Switched off before the raycasts come back on below, so actors left in the old house are
        // already out of play.
        if (out) out->setActive(false);
        // From here the id names the next stop, and the tests below read it that way. In the first
        // round 5 means house 4 has arrived and the shop is next, and 6 means the shop itself has
        // arrived. In the later rounds 5 means the last house is reached.
        ++_currentHouseId;
        if (_state == Game10State::State1) CharacterRaycast(true);
        if (_state == Game10State::State2) CandyRaycast(true);
        if (_state == Game10State::State1 && _currentHouseId == 6) {
            SpawnCandy();
            CharacterRaycast(false);
            _state = Game10State::State2;
            // Back to the road's id: ShepeeFood adds one after its road slide, so the candy round
            // starts at house 1.
            _currentHouseId = 0;
        } else if (_state == Game10State::State2 && _currentHouseId == 5) {
            CharacterRaycast(false);
            // CandyGoHome adds one after the road slide in the same way, which starts the gift
            // round at house 1.
            _currentHouseId = 0;
        } else if (_state == Game10State::State3 && _currentHouseId == 5) {
            CharacterRaycast(false);
            // The fourth gift leads to ShowHouseZB instead of ShowHouse, so no numbered panel
            // follows.
            _currentHouseId = kNoPanel;
        }
        TauHoaIdle();
        BanhXeIdle();
        Hint();
    });
}

void Game10ManagerV2::CharacterGoHome() {
    auto seq = sequence();
    seq->appendCallback([this] { ShowHouse(); });
}

void Game10ManagerV2::SpawnCandy() {
    auto seq = sequence();
    // Has to run before the draw: drawn candies leave _candy, and CandyRaycast reaches only that
    // list. ShepeeFood puts them back as they are loaded.
    seq->appendCallback([this] { CandyRaycast(true); });
    seq->appendCallback([this] {
        for (size_t i = 0; i < size_t(kFour) && !_candy.empty(); ++i) {
            Ref<CandyGame10V2> c = TakeRandom(_candy);
            GameObject* g = c->gameObject();
            GameObject* place = _candySpawnPos[i].get();
            g->transform().setLocalScale({0, 0, 0});
            g->transform().setPosition(place->transform().position());
            c->SetDefaultPos(place);
            g->setActive(true);
            tw::scaleTo(&g->transform(), Vec3{0.6f, 0.6f, 1}, 0.3f)->setDelay(0.3f * float(i));
        }
    });
    seq->appendInterval(1.2f);
    seq->appendCallback([this] { Hint(); });
}

void Game10ManagerV2::ShepeeFood(CandyGame10V2* candy) {
    if (!candy) return;
    _candy.push_back(candy);
    ++_countCandy;
    if (_countCandy != kFour) {
        Hint();
        return;
    }
    // Nothing may be dragged during the ride; ShowHouse switches the candies on again when a house
    // has arrived.
    CharacterRaycast(false);
    CandyRaycast(false);
    auto seq = sequence();
    seq->appendCallback([this] {
        TauHoaMove();
        BanhXeMove();
        _duongDi->setActive(true);
        _duongDi->transform().setPosition(_houseSpawnPos->transform().position());
    });
    Slide(seq, _layKeo.get(), _duongDi.get());
    seq->appendCallback([this] {
        _layKeo->setActive(false);
        ++_currentHouseId;
        ShowHouse();
    });
}

void Game10ManagerV2::CandyGoHome() {
    ++_countCandy;
    auto seq = sequence();
    seq->appendCallback([this] {
        // The same counter covers loading and delivery. Loading leaves it at 4, houses 1 to 3 make
        // it 5, 6 and 7, and the fourth delivery gives 8, which starts the gift round.
        if (_countCandy != 2 * kFour) {
            ShowHouse();
            return;
        }
        // Set before the ride, so ShowHouse brings out the gift box at house 1 instead of the
        // candy silhouette.
        _state = Game10State::State3;
        Ref<GameObject> last = Panel(kFour) ? Panel(kFour)->gameObject() : nullptr;
        auto ride = sequence();
        ride->appendCallback([this] {
            _duongDi->setActive(true);
            _duongDi->transform().setPosition(_houseSpawnPos->transform().position());
        });
        // The road comes between the rounds because ShowHouse slides out the panel one id lower;
        // for house 1 that is the road, not house 4.
        Slide(ride, last.get(), _duongDi.get());
        ride->appendCallback([this, last] {
            if (last) last->setActive(false);
            ++_currentHouseId;
            ShowHouse();
        });
    });
}

void Game10ManagerV2::ShipGift(GiftGame10V2* gift) {
    if (!gift) return;
    _listGift.push_back(gift);
    ++_countGift;
    // Gifts 1 to 3 bring the next house; the fourth was collected at house 4, so the train goes on
    // to Zubby.
    if (_countGift < kFour) {
        ShowHouse();
        return;
    }
    CharacterRaycast(false);
    CandyRaycast(false);
    auto seq = sequence();
    seq->appendCallback([this] { ShowHouseZB(); });
}

void Game10ManagerV2::ShowHouseZB() {
    Ref<GameObject> last = Panel(kFour) ? Panel(kFour)->gameObject() : nullptr;
    auto seq = sequence();
    seq->appendCallback([this] {
        TauHoaMove();
        BanhXeMove();
        AudioManager::Play_SFX_CoiTau();
        _duongDi->setActive(true);
        _duongDi->transform().setPosition(_houseSpawnPos->transform().position());
    });
    Slide(seq, last.get(), _duongDi.get());
    seq->appendCallback([this, last] {
        if (last) last->setActive(false);
        _nhaZubby->setActive(true);
        // Placed only now, between the two slides, so Zubby's house follows the road in.
        _nhaZubby->transform().setPosition(_houseSpawnPos->transform().position());
    });
    Slide(seq, _duongDi.get(), _nhaZubby.get());
    seq->appendCallback([this] {
        _duongDi->setActive(false);
        if (auto* zb = _zubby->getComponent<CharacterGame10V2>()) {
            // Zubby is switched on directly, since CharacterRaycast goes through _characters and
            // he is added to _activeCharacter.
            zb->SetRaycast(true);
            _activeCharacter.push_back(zb);
            if (GameObject* parent = _zubby->parent()) zb->SetDefaultPos(parent->findChild("ZBSpawnPos"));
        }
        TauHoaIdle();
        BanhXeIdle();
        Hint();
    });
}

void Game10ManagerV2::AddScore() {
    ++_lastScore;
    Log::debug("Game10ManagerV2: gifts at Zubby's house " + std::to_string(_lastScore));
    if (_lastScore != kFour) {
        Hint();
        return;
    }
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    auto seq = sequence();
    seq->appendCallback([this] {
        if (auto* zb = _zubby->getComponent<CharacterGame10V2>()) zb->SetAnim(StateAnim::JUMP);
    });
    seq->appendInterval(1);
    seq->appendCallback([this] {
        // Set before finishing, so a later EndRound does not finish the level a second time and
        // NextMove gives no more hints.
        _ended = true;
        if (auto* lm = LevelManager::Instance()) lm->FinishGame();
    });
}

void Game10ManagerV2::CharacterRaycast(bool status) { SwitchRaycast(_characters, status); }
void Game10ManagerV2::CandyRaycast(bool status) { SwitchRaycast(_candy, status); }
void Game10ManagerV2::GiftRaycast(bool status) { SwitchRaycast(_listGift, status); }

GameObject* Game10ManagerV2::CarFor(ItemColor colour) const {
    for (auto& car : _toaTau)
        if (auto* c = car ? car->getComponent<ToaTauGame10V2>() : nullptr; c && c->Color() == colour) return car.get();
    return nullptr;
}

bool Game10ManagerV2::NextMove(GameObject*& actor, GameObject*& target) const {
    actor = target = nullptr;
    GameObject* center = _centerPanel.get();
    if (Moving() || !center || _ended) return false;
    // Fills both outputs or neither: if the actor or its target is missing, they stay null and the
    // result is false.
    auto found = [&](ActorGame10V2* a, GameObject* t) {
        if (!a || !t) return false;
        actor = a->gameObject();
        target = t;
        return true;
    };
    if (center == _truong.get()) {
        for (auto& c : _activeCharacter)
            if (Usable(c.get()) && found(c.get(), CarFor(c->ItemColor()))) return true;
        return false;
    }
    if (center == _layKeo.get()) {
        // Candies still in the shop are in no list after the draw, so they are looked up in the
        // hierarchy; one whose parent is a car is already loaded.
        std::vector<CandyGame10V2*> all;
        gameObject()->getComponentsInChildren(all, true);
        for (auto* c : all) {
            GameObject* p = c->gameObject()->parent();
            bool aboard = p && p->getComponent<ToaTauGame10V2>();
            if (!aboard && Usable(c) && found(c, CarFor(c->ItemColor()))) return true;
        }
        return false;
    }
    if (center == _nhaZubby.get()) {
        auto* zb = _zubby->getComponent<CharacterGame10V2>();
        auto* door = center->getComponentInChildren<ZBHouseGame10V2>(true);
        // While Zubby can still be dragged he is the only hint; the gifts come after him.
        if (Usable(zb)) return found(zb, door ? door->gameObject() : nullptr);
        if (!door) return false;
        for (auto& g : _listGift) {
            if (!Usable(g.get())) continue;
            // Only a silhouette that is active and shown counts. One scaled down to 0 is passed
            // over, and the search goes on to the next silhouette or gift.
            for (auto& s : door->_listShadowGift)
                if (s && s->_houseColor == g->ItemColor() && s->gameObject()->activeInHierarchy() &&
                    s->transform().localScale().x > 0.29f)
                    return found(g.get(), s->gameObject());
        }
        return false;
    }
    // The road has no house door, so there is no hint while it is in the centre.
    auto* door = center->getComponentInChildren<HouseGame10v2>(true);
    if (!door) return false;
    ItemColor colour = door->HouseColor();
    if (_state == Game10State::State1) {
        for (auto& c : _characters)
            if (c && c->ItemColor() == colour && Usable(c.get())) return found(c.get(), door->gameObject());
    } else if (_state == Game10State::State2) {
        auto* shadow = center->getComponentInChildren<CandyShadowGame10V2>(true);
        if (!shadow || shadow->transform().localScale().x < 0.29f) return false;
        for (auto& c : _candy)
            if (c && c->ItemColor() == colour && Usable(c.get())) return found(c.get(), shadow->gameObject());
    } else {
        GameObject* g = center->findChild("HopQua");
        auto* gift = g ? g->getComponent<GiftGame10V2>() : nullptr;
        // The box grows to 0.5, so 0.49 lets it through only when it is practically full size.
        if (Usable(gift) && g->transform().localScale().x > 0.49f) return found(gift, CarFor(gift->ItemColor()));
    }
    return false;
}

void Game10ManagerV2::Hint() {
    // Stop takes effect at the end of this frame: point at the next move a little later.
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    auto seq = sequence();
    // Also longer than the 0.3 seconds in which ShowHouse grows a silhouette or a gift box, so the
    // size tests in NextMove pass by then. The move is looked up after the wait, so it fits the
    // state at that moment.
    seq->appendInterval(0.4f);
    seq->appendCallback([this] {
        GameObject* actor = nullptr;
        GameObject* target = nullptr;
        if (!NextMove(actor, target)) return;
        if (auto* tm = JRB::Tutorial::TutorialManager::Instance())
            tm->StartPointer(actor->transform().position(), target->transform().position(), true);
    });
}

void Game10ManagerV2::EndRound(const std::string& why) {
    // Only the first call counts: a round that has already ended is neither logged nor finished
    // again.
    if (_ended) return;
    Log::error("Game10ManagerV2: " + why + " the journey ends");
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game10V2
