/*
 * Runs Game4 car by car: a car drives in while up to five items pop up, the bubble asks for them
 * one at a time, and the car leaves when none is left. ShowQuestion puts a sprite into the bubble,
 * WantedSprite reads it back for CarGame4Controller, and RemoveItem closes the loop after each
 * packed item. _carMove holds the side the car comes from and flips on each departure. Packed
 * items do not return to _listItem, so the pool limits the number of cars.
 */
#include "src/games/game4/Game4Manager.h"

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
#include "src/games/game4/ItemGame4Controller.h"

namespace Game::Scripts::Gameplay::Game4 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;
namespace tw = engine::tween;

namespace {
constexpr int kItemsPerCar = 5;
Image* PictureOf(GameObject* bubble) {
    GameObject* c = bubble && bubble->childCount() > 0 ? bubble->child(0) : nullptr;
    return c ? c->getComponent<Image>() : nullptr;
}
}  // namespace

void Game4Manager::onStart() {
    Game::Scripts::Common::StartLevel(4, true);
    if (_questionImage) _questionImage->gameObject()->setActive(false);
    StartGame();
}

// The wish is not stored apart: it is whatever sprite the bubble's first child shows, or null
// without such a child or image.
std::shared_ptr<Sprite> Game4Manager::WantedSprite() const {
    Image* pic = PictureOf(_questionImage ? _questionImage->gameObject() : nullptr);
    return pic ? pic->sprite() : nullptr;
}

void Game4Manager::StartGame() {
    _countItem = 0;
    // Items packed into the previous car are hidden now, after it has driven off, so the next one
    // comes in empty.
    for (auto& item : _itemCorrect) {
        if (!item) continue;
        item->transform().setLocalScale({0, 0, 0});
        item->setActive(false);
    }
    auto seq = sequence();
    seq->appendCallback([this] {
        CarMoveCenter();
        ShowItem();
    });
}

// Right means the car enters from the right, mirrored by the -1, and later leaves to the left. The
// 3 second drive equals the wait in ShowItem, so the question appears as the car arrives.
void Game4Manager::CarMoveCenter() {
    GameObject* car = _car.get();
    GameObject* from = _carMove == CarMove::Right ? _carRightPos.get() : _carLeftPos.get();
    if (!car || !from || !_carCenterPos) {
        EndRound("no car or road positions authored");
        return;
    }
    car->transform().setPosition(from->transform().position());
    car->transform().setLocalScale({_carMove == CarMove::Right ? -1.0f : 1.0f, 1, 1});
    car->setActive(true);
    own(tw::moveTo(&car->transform(), _carCenterPos->transform().position(), 3));
}

void Game4Manager::ShowItem() {
    auto seq = sequence();
    seq->appendCallback([this] {
        std::erase_if(_listItem,
                      [](const Ref<GameObject>& g) { return !g || !g->getComponent<ItemGame4Controller>(); });
        size_t places = std::min<size_t>(kItemsPerCar, _itemSpawnPos.size());
        if (_listItem.size() < places)
            Log::error("Game4Manager: only " + std::to_string(_listItem.size()) + " items left for a car of " +
                       std::to_string(places));
        float delay = 0;
        // Five items start at 0, 0.5, 1, 1.5 and 2 seconds and the last is full size at 2.5,
        // before the question at 3. A short pool gives a smaller load.
        for (size_t index = 0; index < places && !_listItem.empty(); ++index, delay += 0.5f) {
            Ref<GameObject> item = Game::Scripts::Common::TakeRandom(_listItem);
            GameObject* place = _itemSpawnPos[index].get();
            if (place) item->transform().setPosition(place->transform().position());
            auto* c = item->getComponent<ItemGame4Controller>();
            c->SetDefaultPos(place);
            c->SetCorrectItem(false);
            item->transform().setLocalScale({0, 0, 0});
            item->setActive(true);
            own(tw::scaleTo(&item->transform(), Vec3::one(), 0.5f)->setDelay(delay));
            _activeItem.push_back(item);
        }
    });
    seq->appendInterval(3);
    seq->appendCallback([this] {
        if (_activeItem.empty())
            EndRound("no items to pack");
        else
            ShowQuestion();
    });
}

void Game4Manager::ShowQuestion() {
    Image* bubble = _questionImage.get();
    Image* pic = PictureOf(bubble ? bubble->gameObject() : nullptr);
    std::erase_if(_activeItem, [](const Ref<GameObject>& g) { return !g; });
    if (!bubble || !pic || _activeItem.empty()) {
        EndRound("no bubble picture or nothing left to ask for");
        return;
    }
    GameObject* wanted = _activeItem[size_t(Random::range(0, int(_activeItem.size())))].get();
    if (auto* img = wanted->getComponent<Image>()) {
        pic->setSprite(img->sprite());
        pic->setNativeSize();
    }
    Transform& t = bubble->transform();
    t.setLocalScale({0, 0, 0});
    bubble->gameObject()->setActive(true);
    float sx = _carMove == CarMove::Right ? -1.0f : 1.0f;
    // _questionReady turns true when the bubble is fully grown; RemoveItem clears it again.
    own(tw::scaleTo(&t, Vec3{sx, 1, 1}, 0.5f))->onComplete([this] { _questionReady = true; });
}

// Called when a packed item has landed. _countItem is also the index of the next landing place.
// The item leaves _activeItem before the callback tests that list: of five items, the first four
// lead to ShowQuestion and the fifth to CarGoOut.
void Game4Manager::RemoveItem(GameObject* item) {
    ++_countItem;
    _questionReady = false;
    auto it =
        std::find_if(_activeItem.begin(), _activeItem.end(), [&](const Ref<GameObject>& g) { return g.get() == item; });
    if (it != _activeItem.end()) _activeItem.erase(it);
    _itemCorrect.push_back(item);
    auto seq = sequence();
    if (Image* bubble = _questionImage.get()) seq->append(tw::scaleTo(&bubble->transform(), 0.0f, 0.5f));
    seq->appendInterval(0.5f);
    seq->appendCallback([this] {
        if (_questionImage) _questionImage->gameObject()->setActive(false);
        if (!_activeItem.empty())
            ShowQuestion();
        else
            CarGoOut();
    });
}

void Game4Manager::CarGoOut() {
    GameObject* car = _car.get();
    GameObject* to = _carMove == CarMove::Right ? _carLeftPos.get() : _carRightPos.get();
    if (!car || !to) {
        EndRound("no car or road positions authored");
        return;
    }
    // Flipped after the exit is chosen: a car that came from the right leaves to the left, and the
    // next one enters from the left, unmirrored.
    _carMove = _carMove == CarMove::Right ? CarMove::Left : CarMove::Right;
    auto seq = sequence();
    seq->append(tw::moveTo(&car->transform(), to->transform().position(), 3));
    seq->appendInterval(3);
    seq->appendCallback([this] {
        if (_activeItem.empty()) CheckFinishGame();
    });
}

// Another car needs both a score below the maximum and items in the pool: with a maximum of 3, a
// score of 2 and two items left it goes on, at 3 it finishes. Without a ScoreManager the game
// finishes here after the first car.
void Game4Manager::CheckFinishGame() {
    auto* score = ScoreManager::Instance();
    if (score) score->AddScore();
    if (score && score->Score() < score->MaxScore() && !_listItem.empty()) {
        StartGame();
        return;
    }
    if (score && score->Score() < score->MaxScore())
        Log::error("Game4Manager: no items left for another car; the round ends");
    Log::info("finish");
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

// Each failure is logged, but _ended lets just the first one through to FinishGame.
void Game4Manager::EndRound(const char* why) {
    Log::error(std::string("Game4Manager: ") + why + "; the round ends");
    if (_ended) return;
    _ended = true;
    if (auto* lm = LevelManager::Instance()) lm->FinishGame();
}

}  // namespace Game::Scripts::Gameplay::Game4
