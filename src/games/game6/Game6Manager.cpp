/*
 * Runs the rounds as a chain of tween sequences, each step starting the next from a callback.
 * CharacterComes brings in a character, SetImageShadow picks an item from _activeItem and
 * ShowBongNghi opens the bubble; then nothing moves on until a character's onDrop calls
 * RemoveItem. That call either asks for another item or sends the character off and brings the
 * next one. The strips are filled on the first arrival only, so _activeItem shrinks with each
 * gift. _ended marks the round as over, whether it was won or cut short by EndRound.
 */
#include "src/games/game6/Game6Manager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game6/CharacterGame6Controller.h"
#include "src/games/game6/ItemGame6Controller.h"
#include "src/interaction/GhostItem.h"

namespace Game::Scripts::Gameplay::Game6 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;
using JRB::ActionLib::HorizontalScrollInfinity;
namespace tw = engine::tween;

namespace {
void SetState(GameObject* character, StateAnim state) {
    auto* c = character ? character->getComponent<CharacterGame6Controller>() : nullptr;
    if (auto* a = c ? c->AnimControl() : nullptr) a->SetAnimationState(state);
}
}  // namespace

void Game6Manager::onStart() {
    Game::Scripts::Common::StartLevel(6, true);
    StartGame();
}

void Game6Manager::StartGame() { CharacterComes(true); }

// GetCharacter starts its own two-second walk, so the wait of 1 overlaps it: the bubble starts
// growing at 1 s, takes 1 s, and is ready at about 2 s, as the character arrives.
void Game6Manager::CharacterComes(bool placeItems) {
    auto seq = sequence();
    seq->appendCallback([this] { GetCharacter(); });
    seq->appendInterval(1);
    seq->appendCallback([this, placeItems] {
        // The items must be placed first, because SetImageShadow draws from the _activeItem list
        // that GetItem fills.
        if (placeItems) GetItem();
        SetImageShadow();
        ShowBongNghi();
        if (placeItems) ShowItem();
    });
}

void Game6Manager::GetCharacter() {
    std::erase_if(_listCharacter,
                  [](const Ref<GameObject>& g) { return !g || !g->getComponent<CharacterGame6Controller>(); });
    if (_listCharacter.empty() || !_characterSpawnPos) {
        EndRound("no characters or no place for them authored");
        return;
    }
    // The character stays in the list, so the same one may be drawn again for a later visit.
    GameObject* character = _listCharacter[size_t(Random::range(0, int(_listCharacter.size())))].get();
    _current = character;
    // Switched on before the state is set, so that onEnable has brought back the figure hidden at
    // the last walk-off.
    character->setActive(true);
    SetState(character, StateAnim::RUN);
    auto seq = sequence();
    seq->append(tw::moveTo(&character->transform(), _characterSpawnPos->transform().position(), 2));
    seq->appendCallback([c = Ref<GameObject>(character)] { SetState(c.get(), StateAnim::IDLE); });
}

void Game6Manager::GetScrollItem() {
    for (GameObject* mask : {_mask.get(), _mask1.get(), _mask2.get()}) {
        if (!mask) continue;
        for (int i = 0; i < mask->childCount(); ++i) _ghostItem.push_back(mask->child(i));
    }
}

void Game6Manager::GetItem() {
    GetScrollItem();
    std::erase_if(_listItem, [](const Ref<ItemGame6Controller>& i) { return !i; });
    // The shortest supply decides: with 12 slots and 20 items, 12 are placed and the shortfall is
    // logged, but the game goes on.
    size_t count = std::min<size_t>({size_t(kItemsOnStrips), _ghostItem.size(), _listItem.size()});
    if (count < size_t(kItemsOnStrips))
        Log::error("Game6Manager: " + std::to_string(_ghostItem.size()) + " slots and " +
                   std::to_string(_listItem.size()) + " items authored; " + std::to_string(count) + " placed");
    for (size_t n = 0; n < count; ++n) {
        GameObject* slot = Game::Scripts::Common::TakeRandom(_ghostItem).get();
        ItemGame6Controller* item = Game::Scripts::Common::TakeRandom(_listItem).get();
        GameObject* g = item->gameObject();
        g->transform().setPosition(slot->transform().position());
        item->SetFollowItem(slot);
        item->SetDefaultPos(slot);
        g->setParent(slot, true);
        // Invisible at first; ShowItem grows it to 0.8 once the bubble has its picture.
        g->transform().setLocalScale({0, 0, 0});
        // The slot's parent is the mask and the scroller is looked up one level above it. Without
        // one the item can still be dragged, but its strip keeps moving.
        GameObject* list = slot->parent() ? slot->parent()->parent() : nullptr;
        item->SetScroll(list ? list->getComponent<HorizontalScrollInfinity>() : nullptr);
        g->setActive(true);
        _activeItem.push_back(item);
    }
    // A belt carries only trays with something on them.
    for (auto& slot : _ghostItem) ShowTray(slot.get(), false);
}

void Game6Manager::ShowTray(GameObject* slot, bool shown) {
    auto* ghost = slot ? slot->getComponent<JRB::ActionLib::GhostItem>() : nullptr;
    // Faded rather than switched off, so a press on it still scrolls the belt as before.
    if (ghost && ghost->image) ghost->image->setAlpha(shown ? 1.0f : 0.0f);
}

void Game6Manager::ShowItem() {
    for (auto& item : _activeItem)
        if (item) own(tw::scaleTo(&item->transform(), 0.8f, 0.5f));
}

void Game6Manager::SetImageShadow() {
    std::erase_if(_activeItem, [](const Ref<ItemGame6Controller>& i) { return !i; });
    if (_activeItem.empty() || !_shadowImage || !_bongNghi) {
        EndRound("no items left on the strips or no bubble authored");
        return;
    }
    // RemoveItem takes given items out of _activeItem, so a silhouette is never asked for twice.
    _correctItem = _activeItem[size_t(Random::range(0, int(_activeItem.size())))];
    if (auto* img = _correctItem->gameObject()->getComponent<Image>()) _shadowImage->setSprite(img->sprite());
    _bongNghi->setActive(true);
}

void Game6Manager::ShowBongNghi() {
    // SetImageShadow runs just before this and may have ended the round; then no bubble opens.
    if (!_bongNghi || _ended) return;
    auto seq = sequence();
    seq->append(tw::scaleTo(&_bongNghi->transform(), 1.0f, 1));
    seq->appendCallback([this] {
        AudioManager::Play_SFX_Spawn();
        _bubbleReady = true;
    });
}

// Called by onDrop once the item is accepted. The counters and lists change at once, while
// everything visible is queued in one sequence.
void Game6Manager::RemoveItem(ItemGame6Controller* item, GameObject* character) {
    if (!item || !character) return;
    ++_countItem;
    _bubbleReady = false;
    auto it = std::find_if(_activeItem.begin(), _activeItem.end(),
                           [&](const Ref<ItemGame6Controller>& i) { return i.get() == item; });
    if (it != _activeItem.end()) _activeItem.erase(it);
    ShowTray(item->FollowItem(), false);  // no empty tray left behind on the belt
    Vec3 end = _endPos ? _endPos->transform().position() : character->transform().position();
    Ref<GameObject> given = item->gameObject(), who = character;
    auto seq = sequence();
    // giveIt captures by reference because it runs only within this call. The callback it queues
    // runs later and so holds its own copies of the references.
    auto giveIt = [&] {
        seq->append(tw::jumpTo(&given->transform(), end, 1, 1, 0.5f));
        seq->appendInterval(0.5f);
        seq->appendCallback([given, who] {
            // As a child of the character, the item is carried along on the walk-off and hidden
            // with it.
            if (given && who) given->setParent(who.get(), true);
        });
    };
    // Gifts 1 to 4 close the bubble and choose another item; the fifth falls through to the
    // farewell below.
    if (_countItem < kItemsPerCharacter) {
        giveIt();
        if (_bongNghi) seq->append(tw::scaleTo(&_bongNghi->transform(), 0.0f, 0.5f));
        seq->appendInterval(0.5f);
        seq->appendCallback([this] {
            SetImageShadow();
            ShowBongNghi();
        });
        return;
    }
    auto* score = ScoreManager::Instance();
    // Scored before the walk-off, so the comparison with MaxScore at its end already includes this
    // character.
    if (score) score->AddScore();
    _countItem = 0;
    seq->onStart([who] { SetState(who.get(), StateAnim::RUN); });
    giveIt();
    seq->appendCallback([who] {
        if (auto* c = who ? who->getComponent<CharacterGame6Controller>() : nullptr)
            AudioManager::Play_Voice_Thanks(c->Gender());
    });
    seq->appendInterval(0.2f);
    seq->appendCallback([who] {
        // Mirrored for the way out; onDisable restores the scale when the character is switched
        // off.
        if (who) who->transform().setLocalScale({-1, 1, 1});
    });
    if (_bongNghi) seq->append(tw::scaleTo(&_bongNghi->transform(), 0.0f, 0.5f));
    // With no exit marker the target is the character's own x: it stays in place for 2.5 s, and
    // the sequence still reaches its last step.
    float endX = _characterEndPos ? _characterEndPos->transform().position().x : character->transform().position().x;
    seq->append(tw::moveXTo(&character->transform(), endX, 2.5f));
    seq->appendCallback([this, who] {
        if (GameObject* c = who.get()) {
            for (int i = 0; i < c->childCount(); ++i) c->child(i)->setActive(false);
            c->setActive(false);
        }
        auto* s = ScoreManager::Instance();
        // Another character needs both a missing point and items left. Fifteen items at five each
        // serve three characters; a higher maximum score would end here with the error logged.
        if (s && s->Score() < s->MaxScore() && !_activeItem.empty()) {
            ResetCharacter();
            return;
        }
        if (s && s->Score() < s->MaxScore()) Log::error("Game6Manager: no items left for another character");
        _ended = true;
        if (auto* lm = LevelManager::Instance()) lm->FinishGame();  // plays the celebration too
    });
}

// The remaining items are still riding on the strips, so none are placed again.
void Game6Manager::ResetCharacter() { CharacterComes(false); }

void Game6Manager::CheckFinishGame() {
    auto* score = ScoreManager::Instance();
    if (score) score->AddScore();
    if (score && score->Score() < score->MaxScore())
        StartGame();
    else
        Log::info("finish");
}

// Each reason is logged, but the level is finished only once, even if several steps fail one after
// another.
void Game6Manager::EndRound(const char* why) {
    Log::error(std::string("Game6Manager: ") + why + "; the round ends");
    if (_ended) return;
    _ended = true;
    _bubbleReady = false;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game6
