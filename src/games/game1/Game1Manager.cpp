/*
 * Runs a pair-matching round as a chain of tween sequences, where the last callback of one step
 * starts the next. After the intro, StartGame brings the character in and XuatHienItem deals a
 * batch; taps on the items then lead to CheckCorrectItem, which throws a right pair or fails a
 * wrong one. When the batch is used up, CheckFinishGame deals another or ends the round. The steps
 * share the two selected items, the list of unmatched items and the `_isClick` gate, which stays
 * shut while a right pair is thrown. Beside this chain, onUpdate counts down to a pointer hint.
 */
#include "src/games/game1/Game1Manager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "src/analytics/GAManagerCustom.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/effects/HieuUng.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game1/CharacterGame1Controller.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Gameplay::Game1 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::ItemDirection;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

namespace {
// Upper limit of a batch. Fewer spawn places lower it, and DrawPairs rounds down to whole pairs: 7
// places give 6 items.
constexpr int kBatch = 10;

// Does nothing when the character, its controller or its animation switch is missing, so delayed
// callbacks can call it without checks of their own.
void SetAnim(GameObject* character, StateAnim state) {
    if (!character) return;
    if (auto* c = character->getComponent<CharacterGame1Controller>())
        if (auto* a = c->AnimControl()) a->SetAnimationState(state);
}
}  // namespace

// Compares object identity, not kind or colour. Items leave the list when their throw lands, which
// is how ItemClick tells a hanging item from one in the basket.
bool Game1Manager::IsOnLine(const GameObject* item) const {
    return std::any_of(_activeItem.begin(), _activeItem.end(),
                       [item](const Ref<GameObject>& g) { return g.get() == item; });
}

ItemGame1Controller* Game1Manager::Item(const GameObject* obj) {
    return obj ? obj->getComponent<ItemGame1Controller>() : nullptr;
}

void Game1Manager::onStart() {
    JRB::FirebaseLib::FA::GAManagerCustom::Instance()->TrackLevelStarted(1);
    auto seq = sequence();
    seq->appendCallback([] {
        if (auto* a = AudioManager::Instance()) a->StopAll();
    });
    seq->appendCallback([this] {
        if (_introGame1) _introGame1->setActive(true);
    });
    seq->appendInterval(3.5f);
    if (_introGame1) {
        // The fade is added only when the image is found; otherwise the intro is hidden straight
        // after its 3.5 s.
        if (GameObject* raw = _introGame1->findChild("RawImage"))
            if (auto* img = raw->getComponent<Graphic>()) seq->append(engine::tween::fadeTo(img, 0, 0.7f));
    }
    seq->appendCallback([this] {
        if (_introGame1) _introGame1->setActive(false);
    });
    seq->appendInterval(0.1f);
    seq->appendCallback([] { AudioManager::Play_Voice_Intro1(); });
    seq->appendCallback([this] { StartGame(); });
    seq->appendInterval(5);
    seq->appendCallback([] { Game::Scripts::Common::PlayGameMusic(); });
}

void Game1Manager::StartGame() {
    GameObject* ch = _character.get();
    if (!ch) {
        Log::error("Game1Manager: no character authored");
        return;
    }
    auto seq = sequence();
    seq->appendCallback([this] {
        if (_character) _character->setActive(true);
        SetAnim(_character.get(), StateAnim::RUN);
    });
    // Only x is taken from the second position, so the character keeps its height. Without that
    // position it runs on the spot for the same 1.5 s, and the later steps keep their timing.
    float x = _characterSecondPos ? _characterSecondPos->transform().position().x : ch->transform().position().x;
    seq->append(tw::moveXTo(&ch->transform(), x, 1.5f));
    seq->appendCallback([this] {
        SetAnim(_character.get(), StateAnim::IDLE);
        if (_target) _target->setActive(true);
    });
    // The jump is appended after the callback that activates the target, so the target is visible
    // for the whole jump. Its destination is read now, while the sequence is being built, not when
    // the jump starts.
    if (_target && _targetPos)
        seq->append(tw::jumpTo(&_target->transform(), _targetPos->transform().position(), 1, 1, 0.5f));
    seq->appendInterval(1.0f);
    seq->appendCallback([this] { XuatHienDay(); });
    seq->appendInterval(0.5f);
    seq->appendCallback([this] { XuatHienItem(); });
}

void Game1Manager::XuatHienDay() {
    if (!_dayTren) return;
    // Scaled to nothing before it is activated, so it never shows at full size ahead of its
    // growth.
    _dayTren->transform().setLocalScale({0, 0, 0});
    _dayTren->setActive(true);
    tw::scaleTo(&_dayTren->transform(), Vec3::one(), 0.5f);
}

// Deals one batch. It runs once after the character's entrance and again from CheckFinishGame for
// as long as the score is below its maximum.
void Game1Manager::XuatHienItem() {
    // A fresh list for each batch: DrawPairs erases what it draws, and `_items` has to stay
    // complete for the next one.
    std::vector<TemplateRef> candidates;
    for (auto& t : _items) {
        const GameObject* proto = t.valid() ? t.prototype() : nullptr;
        // Prototypes without an item controller are left out here because `same` below
        // dereferences the controller of both sides unchecked.
        if (proto && Item(proto)) candidates.push_back(t);
    }
    size_t places = std::min<size_t>(kBatch, _itemSpawnPos.size());
    auto same = [](const TemplateRef& a, const TemplateRef& b) {
        return Item(a.prototype())->SameAs(*Item(b.prototype()));
    };
    // Shared ownership, because both spawn callbacks run after this method has returned and must
    // draw from the same shrinking list.
    auto chosen = std::make_shared<std::vector<TemplateRef>>(
        Game::Scripts::Common::DrawPairs(candidates, places, same, "Game1Manager"));
    // Cleared before anything spawns, so the batch does not count as shown until the last callback
    // below.
    _batchShown = false;
    if (chosen->empty()) {
        // Nothing can be matched: end the round rather than leave the child with an empty line.
        Log::error("Game1Manager: no item pairs to show; the round ends");
        _isClick = false;
        if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
        return;
    }
    // Both numbers are fixed now because SpawnItem shortens `chosen` as it goes. With 8 items,
    // places 0 to 4 fill at 0.2 s and places 5 to 7 at 0.7 s.
    int count = int(chosen->size());
    int firstHalf = std::min(count, 5);
    auto seq = sequence();
    seq->appendInterval(0.2f);
    seq->appendCallback([this, chosen, firstHalf] {
        for (int i = 0; i < firstHalf; ++i) SpawnItem(i, *chosen);
    });
    seq->appendInterval(0.5f);
    seq->appendCallback([this, chosen, count, firstHalf] {
        for (int i = firstHalf; i < count; ++i) SpawnItem(i, *chosen);
    });
    // Timed rather than counted on the pop-up tweens: a tap kills its item's tweens.
    seq->appendInterval(0.5f);
    seq->appendCallback([this] { _batchShown = !_activeItem.empty(); });
}

// Takes a random template out of `chosen` and hangs a copy at place `index`. The random pick
// matters: DrawPairs returns partners next to each other, and without it they would hang side by
// side.
void Game1Manager::SpawnItem(int index, std::vector<TemplateRef>& chosen) {
    if (chosen.empty() || index >= int(_itemSpawnPos.size()) || !_itemSpawnPos[size_t(index)]) return;
    size_t pick = size_t(Random::range(0, int(chosen.size())));
    TemplateRef tpl = chosen[pick];
    chosen.erase(chosen.begin() + long(pick));
    // Read from the prototype, since the copy is shrunk to zero below. The sign of x also gives
    // the direction: a mirrored item, with x below 0, goes Left, x above 0 goes Right, and 0
    // leaves the controller's own value.
    Vec3 scale = tpl.prototype()->transform().localScale();
    GameObject* copy = tpl.instantiate(_itemParent.get());
    if (!copy) return;
    // Kept inactive until it has its place and zero scale, so it is not seen elsewhere or at full
    // size first.
    copy->setActive(false);
    if (auto* item = Item(copy)) {
        if (scale.x < 0)
            SetDirectionItem(item, ItemDirection::Left);
        else if (scale.x > 0)
            SetDirectionItem(item, ItemDirection::Right);
    }
    Vec3 place = _itemSpawnPos[size_t(index)]->transform().position();
    copy->transform().setPosition(place);
    copy->transform().setLocalScale({0, 0, 0});
    copy->setActive(true);
    // ItemClick puts the item back to these two values when a tap cuts the pop-up or a shake
    // short, so they hold the final scale and place, not the current ones.
    if (auto* item = Item(copy)) {
        item->_fullScale = scale;
        item->_restPos = place;
    }
    tw::scaleTo(&copy->transform(), scale, 0.5f);
    _activeItem.push_back(Ref<GameObject>(copy));
}

void Game1Manager::SetDirectionItem(ItemGame1Controller* item, ItemDirection direction) {
    if (item) item->_itemDirection = direction;
}

// Judges the two selected items. Both outcomes go on in delayed sequences after this returns.
void Game1Manager::CheckCorrectItem() {
    ItemGame1Controller* a = _selectItem1.get();
    ItemGame1Controller* b = _selectItem2.get();
    if (!a || !b) return;
    if (a->SameAs(*b)) {
        // Taps stay shut until MoveItemToTarget has landed the pair. The delayed steps below read
        // the two selection fields again, so a tap in between would swap the items under them.
        _isClick = false;
        ++_countCorrect;
        a->gameObject()->setAsLastSibling();
        b->gameObject()->setAsLastSibling();
        AudioManager::Stop_SFX_DropCorrect();
        AudioManager::Play_SFX_DropCorrect();
        auto seq = sequence();
        seq->appendCallback([this] {
            auto* second = _selectItem2.get();
            if (!second || !second->Picture()) return;
            if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance())
                sm->SpawnLightFx(second->Picture()->transform().position(), second->Picture());
        });
        seq->appendInterval(0.5f);
        seq->appendCallback([this] {
            MoveItemToEndPos();
            if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance()) sm->ClearAll();
            for (auto* it : {_selectItem1.get(), _selectItem2.get()})
                if (it && it->ExtraPart()) it->ExtraPart()->setActive(false);
        });
        // Leaves time for the 0.3 s move to the end position before the throw, which starts 1.5 s
        // after the second tap.
        seq->appendInterval(1);
        seq->appendCallback([this] {
            // The voice comes with each second right pair: the 2nd, the 4th and so on, counted
            // across batches.
            if (_countCorrect % 2 == 0) AudioManager::Play_BGM_RandomVoice();
            MoveItemToTarget();
        });
    } else {
        if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance()) sm->ClearAll();
        AudioManager::Play_SFX_Wrong();
        // `_isClick` is left open on this path, so the child can tap again while the wrong pair is
        // still red.
        FailItem();
    }
}

void Game1Manager::FailItem() {
    // Copies, because taps are still accepted and the selection fields may name other items by the
    // time the sequence below reaches its end.
    Ref<ItemGame1Controller> first = _selectItem1, second = _selectItem2;
    // The ring shows red round both too: a red tint alone is lost on red clothes.
    auto tint = [this, first, second](Color c) {
        // The colour doubles as the phase: red turns the rings on, and white turns them off except
        // on an item picked again.
        bool wrong = c == Color::red();
        for (auto* it : {first.get(), second.get()}) {
            if (!it || !it->Picture()) continue;
            if (auto* g = it->Picture()->getComponent<Graphic>()) g->setColor(c);
            if (GameObject* ring = it->PickedRing()) {
                if (auto* g = ring->getComponent<Graphic>()) g->setColor(c);
                // Tapped again meanwhile as a new first pick: it keeps its ring.
                bool picked = _countItemClick == 1 && _selectItem1.get() == it;
                ring->setActive(wrong || picked);
            }
        }
    };
    // Long and wide enough for a child to see which two did not match: red for about half a
    // second, then a shake of a quarter of an item's width that tilts them clearly.
    static const Game::Scripts::Manager::All::ShakeLook kFailShake{0.6f, 40, 18, 0.15f};
    auto seq = sequence();
    seq->onStart([tint] { tint(Color::red()); });
    seq->appendInterval(kFailRedTime);
    seq->appendCallback([tint, first, second] {
        tint(Color::white());
        auto* shaker = Game::Scripts::Manager::All::HieuUng::Instance();
        if (!shaker) return;
        if (second) shaker->ShakeItem(second->gameObject(), false, kFailShake);
        if (first) shaker->ShakeItem(first->gameObject(), false, kFailShake);
    });
}

// Sends each selected item to the end position of its own direction. An item whose end position is
// not set stays where it is and is thrown from there.
void Game1Manager::MoveItemToEndPos() {
    for (auto* it : {_selectItem1.get(), _selectItem2.get()}) {
        if (!it) continue;
        GameObject* dest = it->ItemDirection() == ItemDirection::Left ? _itemEndPosLeft.get() : _itemEndPosRight.get();
        if (dest) tw::moveTo(&it->transform(), dest->transform().position(), 0.3f);
    }
}

void Game1Manager::MoveItemToTarget() {
    // Held by the callbacks below, so they work on this pair whatever the selection fields contain
    // later.
    Ref<ItemGame1Controller> first = _selectItem1, second = _selectItem2;
    auto seq = sequence();
    for (auto* it : {first.get(), second.get()}) {
        if (!it) continue;
        // With no places to aim at, or an empty entry drawn, the item turns where it is. The two
        // draws are independent, so both items can land on one place.
        Vec3 dest = it->transform().position();
        if (!_moveToTarget.empty()) {
            auto& place = _moveToTarget[size_t(Random::range(0, int(_moveToTarget.size())))];
            if (place) dest = place->transform().position();
        }
        float angle = float(Random::range(0, 45));  // whole degrees 0 to 44
        // Inserted at time 0, so all four tweens run together and the throw takes 0.3 s; appended,
        // they would take 1.2 s one after the other.
        seq->insert(0, tw::moveTo(&it->transform(), dest, 0.3f));
        seq->insert(0, tw::rotateTo(&it->transform(), Vec3{0, 0, angle}, 0.3f));
    }
    seq->onStart([] { AudioManager::Play_SFX_Nem(); });
    // Hands the items to the target's first child just before they land at 0.3 s. Without that
    // child they keep their parent, but the steps below still run.
    seq->insertCallback(0.25f, [this, first, second] {
        GameObject* holder = _target ? _target->child(0) : nullptr;
        if (!holder) return;
        for (auto* it : {first.get(), second.get()})
            if (it) {
                it->gameObject()->setParent(holder, true);
                it->gameObject()->setAsLastSibling();
            }
    });
    seq->appendCallback([this, first, second] {
        // Dead references go as well, because a leftover one would keep the list from ever
        // becoming empty and the batch from ending.
        std::erase_if(_activeItem, [&](const Ref<GameObject>& g) {
            return !g || (first && g.get() == first->gameObject()) || (second && g.get() == second->gameObject());
        });
        // Opened only after the pair has left the list, so ItemClick already refuses the thrown
        // items.
        _isClick = true;
        if (_activeItem.empty()) {
            _batchShown = false;
            AudioManager::Play_Voice_Hooray();
            SetAnim(_character.get(), StateAnim::JUMP);
        }
    });
    seq->appendInterval(1);
    seq->appendCallback([this] {
        SetAnim(_character.get(), StateAnim::IDLE);
        // Reached for each pair, but only a batch's last one finds the list empty. A following
        // pair needs 1.8 s from its second tap to leave the list (0.5 + 1 + 0.3), longer than the
        // 1 s waited here, so an earlier pair's check cannot count the same batch again.
        if (_activeItem.empty()) CheckFinishGame();
    });
}

// Adds to the score once per batch, not once per pair. Without a ScoreManager the round ends after
// its first batch.
void Game1Manager::CheckFinishGame() {
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    if (score) score->AddScore();
    if (score && score->Score() < score->MaxScore()) {
        XuatHienItem();
        return;
    }
    // Nothing below opens taps again, so they stay shut from here to the finish menu.
    _isClick = false;
    GameObject* ch = _character.get();
    if (!ch) {
        if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
        return;
    }
    auto seq = sequence();
    // Without a target the character walks to its own position: it does not move, but the second
    // still passes and the order of the steps holds.
    Vec3 dest = _target ? _target->transform().position() : ch->transform().position();
    auto walk = tw::moveTo(&ch->transform(), dest, 1);
    walk->onStart([this] { SetAnim(_character.get(), StateAnim::RUN); });
    seq->append(walk);
    seq->appendCallback([this] { SetAnim(_character.get(), StateAnim::IDLE); });
    seq->appendInterval(0.2f);
    seq->appendCallback([this] {
        GameObject* c = _character.get();
        if (!c) return;
        // The smoke is spawned in the same callback as the costume change, so the two appear
        // together. The finish menu follows 0.5 s later.
        if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance())
            sm->SpawnSmokeFx(c->transform().position(), c);
        if (auto* cc = c->getComponent<CharacterGame1Controller>()) cc->PutOnCostume("Dracura");
    });
    seq->appendInterval(0.5f);
    seq->appendCallback([] {
        if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
    });
}

// The countdown rests while the pointer is up; ResetTutorial starts it again. The first hint waits
// 10 s from the first update, later ones 5 s.
void Game1Manager::onUpdate() {
    if (_isTutorial) return;
    _tutorialTime -= Time::deltaTime();
    if (_tutorialTime <= 0) StartTutorial();
}

// With one item picked it points at the first listed partner of that item, skipping the item
// itself, which would match too. With none picked it points at a random remaining item.
void Game1Manager::StartTutorial() {
    GameObject* target = nullptr;
    if (_countItemClick == 1) {
        ItemGame1Controller* first = _selectItem1.get();
        for (auto& g : _activeItem) {
            ItemGame1Controller* it = Item(g.get());
            if (it && first && it != first && it->SameAs(*first)) {
                target = g.get();
                break;
            }
        }
    } else if (_countItemClick == 0) {
        std::vector<GameObject*> live;
        for (auto& g : _activeItem)
            if (g) live.push_back(g.get());
        if (!live.empty()) target = live[size_t(Random::range(0, int(live.size())))];
    }
    // Nothing to point at yet (items still popping up): try again next frame.
    if (!target) return;
    auto* tm = JRB::Tutorial::TutorialManager::Instance();
    if (!tm) return;
    tm->StartPointer(&target->transform(), true);
    _tutorialTime = 5;
    _isTutorial = true;
}

// Called for each tap that ItemClick counts, so a hint disappears as soon as the child acts and
// returns after 5 s without a counted tap.
void Game1Manager::ResetTutorial() {
    if (auto* tm = JRB::Tutorial::TutorialManager::Instance()) tm->Stop();
    _isTutorial = false;
    _tutorialTime = 5;
}

void Game1Manager::XuatHienMoc() {
    auto seq = sequence();
    // Shows the half-open range from `from` to `to`, cut off at the list's size. The calls below
    // cover pegs 0 to 4 and, 0.3 s later, 5 to 9; with 7 pegs the second call shows only 5 and 6.
    auto show = [this](size_t from, size_t to) {
        for (size_t i = from; i < to && i < _moc.size(); ++i) {
            GameObject* peg = _moc[i].get();
            if (!peg) continue;
            peg->transform().setLocalScale({0, 0, 0});
            peg->setActive(true);
            tw::scaleTo(&peg->transform(), Vec3::one(), 0.3f);
        }
    };
    seq->appendCallback([show] { show(0, 5); });
    seq->appendInterval(0.3f);
    seq->appendCallback([show] { show(5, 10); });
}

}  // namespace Game::Scripts::Gameplay::Game1
