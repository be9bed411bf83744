/*
 * Runs the turns of the game as a chain of timed sequences. Each turn moves matching child and
 * gift pairs from the authored pools into the active lists, sends the walker across while the
 * gifts are laid out, then waits for accepted gifts to be reported through RemoveGift. The last
 * one clears the active lists, adds score and either starts another turn from what is left in the
 * pools or finishes the level. The active lists and _countGift belong to one turn and must be
 * empty and zero before the next begins.
 */
#include "src/games/game9/Game9Manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game9/CharacterGame9Controller.h"
#include "src/games/game9/GiftGame9.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Gameplay::Game9 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;
using Game::Scripts::Manager::GAMEPLAY::SpawnManager;
namespace tw = engine::tween;

namespace {
CharacterGame9Controller* Child(GameObject* g) { return g ? g->getComponent<CharacterGame9Controller>() : nullptr; }
GiftGame9* Gift(GameObject* g) { return g ? g->getComponent<GiftGame9>() : nullptr; }

// Finds the animation on the first child of the given object, so it works for the walker as well
// as for the children. A missing figure or animation is skipped silently.
void SetAnim(GameObject* figureOwner, StateAnim state) {
    GameObject* figure = figureOwner ? figureOwner->child(0) : nullptr;
    if (auto* a = figure ? figure->getComponent<Game::Scripts::Anim::AnimControl>() : nullptr)
        a->SetAnimationState(state);
}
}  // namespace

void Game9Manager::onStart() {
    Game::Scripts::Common::StartLevel(9, true);
    StartGame();
}

// Delays add up: children at 0 s, hello at 0.3 s, the walker at 1.3 s and the teacher's voice at
// 1.5 s. The children must come first, because the gifts to lay out are chosen together with them.
void Game9Manager::StartGame() {
    auto seq = sequence();
    seq->appendCallback([this] { GetCharacter(); });
    seq->appendInterval(0.3f);
    seq->appendCallback([] { AudioManager::Play_Voice_Hello(); });
    seq->appendInterval(1);
    seq->appendCallback([this] { ShowSatan(); });
    seq->appendInterval(0.2f);
    seq->appendCallback([] { AudioManager::Play_Voice_Teacher(); });
}

void Game9Manager::GetCharacter() {
    for (size_t i = 0; i < 3; ++i) {
        // A missing place ends the loop, so the turn goes on with the children already asked for.
        if (i >= _characterEndPos.size() || !_characterEndPos[i]) {
            Log::error("Game9Manager: no place for child " + std::to_string(i + 1) + " of the turn");
            break;
        }
        ShowCharacter(_characterEndPos[i].get());
    }
}

// Picks one random child that can still be served and reserves a gift of its colour in the same
// step, which keeps the two active lists equally long and the turn solvable.
void Game9Manager::ShowCharacter(GameObject* snowBallPos) {
    Ref<GameObject> place = snowBallPos;
    auto seq = sequence();
    seq->appendCallback([this, place] {
        // Only a child whose colour still has a gift can come: the turn must be one it can finish.
        std::vector<size_t> fits;
        for (size_t i = 0; i < _characterList.size(); ++i)
            if (auto* c = Child(_characterList[i].get()))
                if (std::any_of(_gifts.begin(), _gifts.end(), [&](const Ref<GameObject>& g) {
                        return Gift(g.get()) && Gift(g.get())->ItemColor() == c->ItemColor();
                    }))
                    fits.push_back(i);
        if (fits.empty() || !place) {
            Log::error("Game9Manager: no child with a gift of its colour is left for this turn");
            // With a child already active the turn simply stays smaller; the round ends only when
            // nobody at all is there.
            if (_characterActive.empty()) EndRound("nobody to give a gift to");
            return;
        }
        size_t pick = fits[size_t(Random::range(0, int(fits.size())))];
        Ref<GameObject> child = _characterList[pick];
        auto* c = Child(child.get());
        auto gift = std::find_if(_gifts.begin(), _gifts.end(), [&](const Ref<GameObject>& g) {
            return Gift(g.get()) && Gift(g.get())->ItemColor() == c->ItemColor();
        });
        // The gift is copied to the active list before the erase, which invalidates the iterator.
        // Child and gift both leave their pools, so later turns cannot draw them again.
        _giftActive.push_back(*gift);
        _gifts.erase(gift);
        _characterList.erase(_characterList.begin() + long(pick));
        _characterActive.push_back(child);
        c->_haveGift = false;
        // Shrunk to nothing before activation, so the child does not flash at full size before it
        // pops up.
        child->transform().setLocalScale({0, 0, 0});
        child->setActive(true);
        child->transform().setPosition(place->transform().position());
        auto pop = sequence();
        pop->append(tw::scaleTo(&child->transform(), Vec3::one(), 0.4f));
        pop->onStart([child] {
            if (!child) return;
            Vec3 p = child->transform().position();
            if (auto* sm = SpawnManager::Instance()) sm->SpawnSmokeFx({p.x, p.y - 1, 0}, child.get());
        });
        pop->appendCallback([child] { SetAnim(child.get(), StateAnim::IDLE); });
    });
}

void Game9Manager::ShowSatan() {
    GameObject* walker = _satan.get();
    if (!walker || !_satanStartPos || !_satanEndPos) {
        Log::error("Game9Manager: no walker or walk authored; the gifts are left without him");
        ShowGift();
        return;
    }
    walker->transform().setPosition(_satanStartPos->transform().position());
    walker->setActive(true);
    SetAnim(walker, StateAnim::RUN);
    auto seq = sequence();
    // The gifts are tied to the start of the walk, not its end: they are laid out at about 1, 1.8
    // and 2.6 s of the 4 s walk.
    seq->onStart([this] {
        ShowGift();
        Log::debug("showgift");
    });
    seq->append(tw::moveTo(&walker->transform(), _satanEndPos->transform().position(), 4));
    seq->appendCallback([this] { SetAnim(_satan.get(), StateAnim::IDLE); });
}

void Game9Manager::ShowGift() {
    // A separate list to draw from, because _giftActive must stay whole for the pointer and for
    // the count in RemoveGift. It is shared since the callbacks run after this method has
    // returned.
    auto working = std::make_shared<std::vector<Ref<GameObject>>>();
    for (auto& g : _giftActive)
        if (g) working->push_back(g);
    Log::debug("Game9Manager: " + std::to_string(working->size()) + " gifts to leave");
    auto seq = sequence();
    seq->appendInterval(1);
    // Places are filled from the last to the first. With two gifts, places 2 and 1 get one each
    // and the call for place 0 finds the list empty.
    for (size_t k : {size_t(2), size_t(1), size_t(0)}) {
        seq->appendCallback([this, working, k] { LeaveGift(*working, k); });
        seq->appendInterval(0.8f);
    }
    seq->appendCallback([this] { PointAtNextGift(); });
}

void Game9Manager::LeaveGift(std::vector<Ref<GameObject>>& working, size_t place) {
    if (working.empty()) return;  // fewer children this turn: fewer gifts
    if (place >= _spawnGiftPos.size() || !_spawnGiftPos[place]) {
        Log::error("Game9Manager: no gift place " + std::to_string(place));
        return;
    }
    // The random draw keeps the order of the gifts on the ground from giving away the order of the
    // children.
    size_t pick = size_t(Random::range(0, int(working.size())));
    Ref<GameObject> g = working[pick];
    working.erase(working.begin() + long(pick));
    GameObject* at = _spawnGiftPos[place].get();
    g->transform().setPosition(at->transform().position());
    // Activation runs the gift's onEnable, which clears its accepted state and lets it receive the
    // pointer.
    g->setActive(true);
    Gift(g.get())->SetDefaultPos(at);
    tw::scaleTo(&g->transform(), Vec3::one(), 1);
}

// Shows the hand from the first gift still lying at its place to the first unserved child of its
// colour. A gift accepted but still animating is skipped through CorrectItem, so quick play does
// not bring the hand back to it.
void Game9Manager::PointAtNextGift() {
    for (auto& g : _giftActive) {
        auto* gift = Gift(g.get());
        if (!gift || gift->CorrectItem() || !g->activeInHierarchy() || !gift->DefaultPos()) continue;
        for (auto& ch : _characterActive) {
            auto* c = Child(ch.get());
            if (!c || c->HaveGift() || c->ItemColor() != gift->ItemColor()) continue;
            if (auto* tm = JRB::Tutorial::TutorialManager::Instance())
                tm->StartPointer(gift->DefaultPos()->transform().position(), ch->transform().position(), true);
            return;
        }
    }
}

void Game9Manager::RemoveGift(GameObject* gift) {
    (void)gift;
    // Counts finished handovers, whichever gift it was. With three active gifts, counts 1 and 2
    // move the hand on and count 3 ends the turn.
    ++_countGift;
    if (_countGift < int(_giftActive.size())) {
        PointAtNextGift();
        return;
    }
    auto seq = sequence();
    seq->onStart([] { AudioManager::Play_Voice_GoodbyeTeam(); });
    seq->appendCallback([this] {
        // Takes one entry from the front of each list per pass and goes on until both are empty,
        // so lists of unequal length or with dead references are still cleared.
        while (!_giftActive.empty() || !_characterActive.empty()) {
            Ref<GameObject> g = _giftActive.empty() ? Ref<GameObject>() : _giftActive.front();
            Ref<GameObject> c = _characterActive.empty() ? Ref<GameObject>() : _characterActive.front();
            if (g) {
                tw::scaleTo(&g->transform(), Vec3{0, 0, 0}, 0.5f);
                g->setActive(false);
            }
            if (c) {
                tw::kill(&c->transform());
                tw::scaleTo(&c->transform(), Vec3{0, 0, 0}, 0.5f);
                c->setActive(false);
                if (auto* sm = SpawnManager::Instance()) sm->SpawnBlastFx(c->transform().position());
            }
            if (!_giftActive.empty()) _giftActive.erase(_giftActive.begin());
            if (!_characterActive.empty()) _characterActive.erase(_characterActive.begin());
        }
    });
    seq->appendInterval(1);
    seq->appendCallback([this] {
        // Only this game's own tweens: the hand pointer and the frame's buttons keep theirs.
        if (_satan) tw::kill(&_satan->transform());
        // Must be reset before CheckFinishGame, which may start the next turn: a count left at 3
        // would become 4 on the next turn's first gift and end that turn early.
        _countGift = 0;
        CheckFinishGame();
    });
}

void Game9Manager::CheckFinishGame() {
    auto* score = ScoreManager::Instance();
    if (score) score->AddScore();
    // Below the maximum another turn starts. Without a ScoreManager there is no target to reach,
    // so the level finishes.
    if (score && score->Score() < score->MaxScore()) {
        StartGame();
    } else if (auto* lm = LevelManager::Instance()) {
        _ended = true;
        lm->FinishGame();
    }
}

void Game9Manager::EndRound(const char* why) {
    // Several places of one turn can each find nobody to show, so the flag keeps the level from
    // being finished more than once.
    if (_ended) return;
    Log::error(std::string("Game9Manager: ") + why + "; the round ends");
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game9
