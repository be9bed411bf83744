#pragma once
// Game10's first arrangement of the train journey: four cars pop up, four friends board the cars
// of their colours, then a strip of four houses slides past while the sky scrolls, and at each
// house the friend who lives there is dragged in. A second pass loads four candies and delivers
// them, a third collects a gift from every house; then Zubby's house arrives, the gifts jump to
// it and the finish menu opens. Everything runs at twice the normal speed.
//
// What a bot can read (it acts only through pointer input):
//   Instance()       the live manager (null outside this arrangement)
//   State()          what the train takes now: Character, Candy, GiftForZB (None at the end)
//   Moving()         the train travels (drops are not taken)
//   ActiveCharacter(), CandyActive(), GiftActive()   the actors shown
//   TrainCars()      the cars shown (TrainGame10Controller)
//   StopHouse()      the house the train stands at, or null while loading at the start of a pass
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/frame/flow/Singleton.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10 {

class BackgroundScroll;
class Game10Actor;

class Game10Manager : public Game::SceneSingleton<Game10Manager> {
public:
    using TrainState = Game::Scripts::Manager::All::TrainState;

    float _backgroundSpeed = 0.2f;
    engine::Ref<BackgroundScroll> _backgroundScroll;
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _listCharacter;
    std::vector<engine::Ref<engine::GameObject>> _characterSpawnPos;
    engine::Ref<engine::GameObject> _zubbyCharacter;
    std::vector<engine::Ref<engine::GameObject>> _trainCar;
    std::vector<engine::Ref<engine::GameObject>> _trainCarSpawnPos;
    engine::Ref<engine::GameObject> _dropObj;
    engine::Ref<engine::GameObject> _houseListObj;
    std::vector<engine::Ref<engine::GameObject>> _houseList;
    engine::Ref<engine::GameObject> _zbHouse;
    std::vector<engine::Ref<engine::GameObject>> _spawnHousePos;  // four slots on the strip and the end place
    std::vector<engine::Ref<engine::GameObject>> _candyList;
    // State.
    engine::Vec3 _houseListPos;
    std::vector<engine::Ref<engine::GameObject>> _activeCharacter, _activeHouse, _giftActive, _candyActive;
    std::vector<engine::Ref<engine::GameObject>> _activeCar;
    TrainState _state = TrainState::None;
    int _countCharacter = 0, _countCandy = 0, _countGift = 0;
    int _indexHouse = 0;
    int _round = 0;

    TrainState State() const { return _state; }
    void SetState(TrainState s) { _state = s; }
    bool Moving() const { return _moving; }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveCharacter() const { return _activeCharacter; }
    const std::vector<engine::Ref<engine::GameObject>>& CandyActive() const { return _candyActive; }
    const std::vector<engine::Ref<engine::GameObject>>& GiftActive() const { return _giftActive; }
    const std::vector<engine::Ref<engine::GameObject>>& TrainCars() const { return _activeCar; }
    engine::GameObject* StopHouse() const;

    void StartGame();
    void RemoveCharacter(engine::GameObject* character, engine::GameObject* jumpPos);
    void GoHome(engine::GameObject* character, engine::GameObject* house);
    void RemoveCandy(engine::GameObject* candy, engine::GameObject* jumpPos);
    void CandyGoHome(engine::GameObject* candy, engine::GameObject* house);
    void RemoveGift(engine::GameObject* gift, engine::GameObject* train);
    void RoundTwo();
    void RoundThree();
    void RoundFour();
    void MoveMap();
    void ShowGift();
    void ClaimGift();
    void SetRaycast(bool status);

    void OnRegistered() override;
    void onStart() override;

private:
    void Show(std::vector<engine::Ref<engine::GameObject>>& from, std::vector<engine::Ref<engine::GameObject>>& into,
              float step, const char* what);
    void Load(engine::GameObject* actor, engine::GameObject* jumpPos, int& counter, bool moveOn);
    void Deliver(engine::GameObject* actor, engine::GameObject* house, engine::GameObject* at);
    void SetScroll(float speed);
    void EndRound(const std::string& why);
    bool _moving = false;
    bool _atStop = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game10
