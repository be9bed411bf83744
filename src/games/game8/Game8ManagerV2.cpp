/*
 * Runs the turns of a matching game. StartGame queues ShowGiftBox, which picks the toys to ask
 * for, and then GetItem, which lays those toys out with one extra. A box that accepts a toy
 * reports to RemoveItem; the last toy of a turn adds a point and leads either back to StartGame or
 * to the finish. _activeItem links the steps: ShowGiftBox fills it, GetItem and the tutorial
 * pointer read it, and RemoveItem empties it toy by toy.
 */
#include "src/games/game8/Game8ManagerV2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/Draws.h"
#include "src/games/common/LevelStart.h"
#include "src/games/game8/ItemGame8Controller.h"
#include "src/interaction/TutorialManager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game8 {

using namespace engine;
using Game::Scripts::Common::TakeRandom;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;
namespace tw = engine::tween;

namespace {
constexpr int kBoxes = 3;
constexpr int kToys = 4;

ItemGame8Controller* Toy(GameObject* g) { return g ? g->getComponent<ItemGame8Controller>() : nullptr; }

Image* ChildImage(GameObject* g, std::string_view name) {
    GameObject* c = g ? g->findChild(name) : nullptr;
    return c ? c->getComponent<Image>() : nullptr;
}
}  // namespace

void Game8ManagerV2::onStart() {
    Game::Scripts::Common::StartLevel(8, true);
    StartGame();
}

std::shared_ptr<Sprite> Game8ManagerV2::AskedBy(GameObject* box) {
    GameObject* question = box ? box->findChild("Question") : nullptr;
    GameObject* pic = question ? question->child(0) : nullptr;
    Image* img = pic ? pic->getComponent<Image>() : nullptr;
    return img ? img->sprite() : nullptr;
}

void Game8ManagerV2::StartGame() {
    auto seq = sequence();
    seq->appendCallback([this] { ShowGiftBox(); });
    seq->appendCallback([this] { GetItem(); });
}

void Game8ManagerV2::ShowGiftBox() {
    // Stays false until GetItem has put the toys out, half a second into its own sequence.
    _turnReady = false;
    // A copy of the live entries: drawing from it leaves the authored list whole, so the boxes can
    // be used again in later turns.
    std::vector<Ref<GameObject>> boxes;
    for (auto& b : _listGiftBox)
        if (b) boxes.push_back(b);
    // Entries that are gone or carry no toy component go first, so that the size counted below
    // means usable toys.
    std::erase_if(_listItem, [](const Ref<GameObject>& g) { return !Toy(g.get()); });
    _activeItem.clear();
    // The shortest list sets the turn: with 2 toys left, 5 boxes and 3 places, 2 boxes are shown
    // and the shortage is logged.
    size_t turn = std::min({size_t(kBoxes), _listItem.size(), boxes.size(), _spawnGiftBoxPos.size()});
    if (turn < size_t(kBoxes))
        Log::error("Game8ManagerV2: only " + std::to_string(turn) + " boxes can be filled this turn (toys left " +
                   std::to_string(_listItem.size()) + ", boxes " + std::to_string(boxes.size()) + ")");
    if (turn == 0) {
        EndRound("nothing left to put in a box");
        return;
    }
    for (size_t i = 0; i < turn; ++i) _activeItem.push_back(TakeRandom(_listItem));
    // Kept apart from _activeItem, which shrinks as toys are boxed and could not tell how many the
    // turn began with.
    _asked = int(turn);
    _count = 0;
    auto seq = sequence();
    seq->appendCallback([this, boxes]() mutable {
        for (size_t i = 0; i < _activeItem.size() && !boxes.empty(); ++i) {
            GameObject* place = _spawnGiftBoxPos[i].get();
            Ref<GameObject> box = TakeRandom(boxes);
            // A box from an earlier turn comes back with its lid faded in and its bubble shrunk to
            // zero. Both are reset here; GiftGame8Controller refuses toys while the bubble is
            // below half size.
            if (Image* lid = ChildImage(box.get(), "Nap")) JRB::Common::Master::ChangeAlpha(lid, 0);
            if (place) box->transform().setPosition(place->transform().position());
            box->transform().setLocalScale({0, 0, 0});
            box->setActive(true);
            if (GameObject* q = box->findChild("Question")) {
                q->transform().setLocalScale(Vec3::one());
                if (GameObject* pic = q->child(0))
                    if (auto* img = pic->getComponent<Image>())
                        if (auto* toy = Toy(_activeItem[i].get())) img->setSprite(toy->QuestionImage());
            }
            // The boxes pop up one after another, at 0, 0.3 and 0.6 s, so the third is full size
            // at 0.9 s.
            tw::scaleTo(&box->transform(), Vec3::one(), 0.3f)->setDelay(0.3f * float(i));
            _activeGiftBox.push_back(box);
        }
    });
}

void Game8ManagerV2::GetItem() {
    // Also the way out after ShowGiftBox has ended the round, since StartGame's sequence still
    // calls this method.
    if (_activeItem.empty()) return;
    // Shared with the callback below, which runs after this method has returned and draws from the
    // list until it is empty.
    auto working = std::make_shared<std::vector<Ref<GameObject>>>();
    for (auto& g : _activeItem)
        if (g) working->push_back(g);
    auto seq = sequence();
    seq->appendInterval(0.5f);
    seq->appendCallback([this, working] {
        // The extra toy comes from what is left and not yet out; with nothing left the turn has none.
        std::vector<Ref<GameObject>> spare;
        for (auto& g : _listItem)
            if (Toy(g.get()) && std::find(working->begin(), working->end(), g) == working->end()) spare.push_back(g);
        _cloneItem.reset();
        if (!spare.empty()) {
            // The extra toy is copied, not taken out of _listItem, so a later turn can still ask
            // for it.
            _cloneItem = spare[size_t(Random::range(0, int(spare.size())))];
            working->push_back(_cloneItem);
        } else {
            Log::info("Game8ManagerV2: no toy left for the extra place");
        }
        size_t places = std::min(_itemSpawnPos.size(), size_t(kToys));
        if (working->size() > places)
            Log::error("Game8ManagerV2: " + std::to_string(places) + " toy places for " +
                       std::to_string(working->size()) + " toys");
        for (size_t i = 0; i < places && !working->empty(); ++i) {
            // Drawing at random mixes the toys over the places; otherwise the extra one, added
            // last, would stand in the last place each time.
            Ref<GameObject> g = TakeRandom(*working);
            auto* toy = Toy(g.get());
            GameObject* place = _itemSpawnPos[i].get();
            if (!toy || !place) continue;
            // A tween still running on the toy would pull against the new place and the pop-up
            // below.
            tw::kill(&g->transform());
            g->transform().setPosition(place->transform().position());
            // The place doubles as the spot a wrong drop hops back to. The flag and the raycasts
            // are reset with it, or a toy that was out before might refuse the drag.
            toy->SetDefaultPos(place);
            toy->SetCorrectItem(false);
            if (toy->CanvasGroup()) toy->CanvasGroup()->blocksRaycasts = true;
            g->transform().setLocalScale({0, 0, 0});
            g->setActive(true);
            tw::scaleTo(&g->transform(), Vec3::one(), 0.5f);
        }
        // Set while the toys are still growing: they can be dragged during the 0.5 s pop-up.
        _turnReady = true;
        PointAtNextMatch();
    });
}

void Game8ManagerV2::PointAtNextMatch() {
    for (auto& g : _activeItem) {
        auto* toy = Toy(g.get());
        if (!toy || toy->CorrectItem()) continue;
        // _activeGiftBox also holds boxes of earlier turns; the test for being active in the
        // hierarchy skips the hidden ones.
        for (auto& box : _activeGiftBox)
            if (box && box->activeInHierarchy() && AskedBy(box.get()) == toy->QuestionImage()) {
                if (auto* tm = JRB::Tutorial::TutorialManager::Instance())
                    tm->StartPointer(g->transform().position(), box->transform().position(), true);
                return;
            }
    }
}

void Game8ManagerV2::RemoveItem(ItemGame8Controller* item, GameObject* gift) {
    if (!item || !gift) return;
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    ++_count;
    Ref<GameObject> toy = item->gameObject();
    Ref<GameObject> box = gift;
    // Taken off at once rather than after the jump, so the pointer's next search no longer finds
    // this toy.
    std::erase(_activeItem, toy);
    // A toy grabbed while it popped up still has its pop-up scale running: it must not win.
    tw::kill(&toy->transform());
    auto seq = sequence();
    // With three toys asked for, the first and second drop take this short branch and the third
    // closes the turn.
    if (_count < _asked) {
        seq->append(tw::jumpTo(&toy->transform(), gift->transform().position(), 1, 1, 0.4f));
        seq->join(tw::scaleTo(&toy->transform(), Vec3{0, 0, 0}, 0.4f));
        seq->appendCallback([this, toy, box] {
            // Once inside the box's hierarchy, the toy is hidden together with the box.
            if (toy && box) toy->setParent(box.get(), true);
            PointAtNextMatch();
        });
        return;
    }
    _count = 0;
    _turnReady = false;
    AudioManager::Play_Voice_Teacher();
    // The point is added before the animation, so the callbacks below compare the new score: going
    // from 4 to 5 with a maximum of 5 means hopping boxes and the finish.
    if (auto* score = ScoreManager::Instance()) score->AddScore();
    GameObject* landing = gift->child(0);
    Vec3 dest = landing ? landing->transform().position() : gift->transform().position();
    seq->append(tw::jumpTo(&toy->transform(), dest, 1, 1, 0.4f));
    seq->join(tw::scaleTo(&toy->transform(), Vec3{0, 0, 0}, 0.4f));
    seq->appendCallback([toy, box] {
        if (toy && box) toy->setParent(box.get(), true);
    });
    if (GameObject* extra = _cloneItem.get())
        seq->append(tw::scaleTo(&extra->transform(), Vec3{0, 0, 0}, 0.4f));
    else
        seq->appendInterval(0.4f);
    seq->appendCallback([this] {
        if (_cloneItem) _cloneItem->setActive(false);
    });
    seq->appendInterval(0.5f);
    seq->appendCallback([this] {
        // The last turn's filled boxes stay on the shelf and hop for joy: the game ends on a room
        // full of gifts, not an empty one.
        auto* score = ScoreManager::Instance();
        if (score && score->Score() < score->MaxScore())
            RemoveBox();
        else
            HopBoxes();
    });
    // As long as the shrink in RemoveBox. A shorter wait would let the next turn draw a box that
    // the pending onComplete then hides.
    seq->appendInterval(0.25f);
    seq->appendCallback([this] {
        auto* score = ScoreManager::Instance();
        if (score && score->Score() < score->MaxScore()) {
            StartGame();
        } else if (auto* lm = LevelManager::Instance()) {
            // Keeps EndRound from finishing the game a second time.
            _ended = true;
            lm->FinishGame();
        }
    });
}

void Game8ManagerV2::FailItem(GameObject* item) {
    GameObject* pic = item ? item->child(0) : nullptr;
    Graphic* g = pic ? pic->getComponent<Graphic>() : nullptr;
    if (!g) return;
    // The callbacks run later, when the toy may be gone, so they hold a Ref and test it.
    Ref<Graphic> graphic = g;
    auto seq = sequence();
    seq->onStart([graphic] {
        if (graphic) graphic->setColor(Color::red());
    });
    seq->appendInterval(0.1f);
    seq->appendCallback([graphic] {
        if (graphic) graphic->setColor(Color::white());
    });
}

void Game8ManagerV2::HopBoxes() {
    float delay = 0;
    for (auto& b : _activeGiftBox) {
        if (!b || !b->activeInHierarchy()) continue;
        Transform* t = &b->transform();
        // The target is the box's own position, so it hops on the spot; each box starts 0.1 s
        // after the one before.
        tw::jumpTo(t, t->position(), 0.5f, 1, 0.35f)->setDelay(delay);
        delay += 0.1f;
    }
}

void Game8ManagerV2::RemoveBox() {
    for (auto& b : _activeGiftBox) {
        if (!b || !b->activeSelf()) continue;
        Ref<GameObject> box = b;
        tw::scaleTo(&b->transform(), Vec3{0, 0, 0}, 0.25f)->onComplete([box] {
            if (box) box->setActive(false);
        });
    }
}

void Game8ManagerV2::EndRound(const char* why) {
    if (_ended) return;
    Log::error(std::string("Game8ManagerV2: ") + why + "; the round ends");
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game8
