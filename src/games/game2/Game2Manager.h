#pragma once
// Game2, colour bus: three friends of different colours wait at the stop; a bus of one of their
// colours drives in and opens its door. The child drags the friend of the bus's colour onto it; the
// bus leaves with the passenger and a new friend takes the free place. Any other friend is refused
// with a voice and hops back. One point per bus that leaves; the finish menu opens at the maximum.
//
// What a bot can read (it acts only through pointer input):
//   Instance()          the live manager (null outside Game2)
//   ActiveCharacter()   the waiting characters, in arrival order; each has CharacterGame2Controller
//                       with CharacterColor(), Gender(), DefaultPos(), CorrectItem()
//   ActiveColor()       their colours, one entry per waiting character
//   Bus()               the bus object; BusGame2Controller::BusColor() is the colour it takes
//   BusStop()           the bus stands at its stop and accepts a passenger (a drag is accepted now)
//   BusMoving()         the bus is driving in or away
//   IsDrag()            a character is being dragged
//   CharactersLeft()    characters not yet used
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/frame/flow/Singleton.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game2 {

class CharacterGame2Controller;

class Game2Manager : public Game::SceneSingleton<Game2Manager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _listCharacter;
    std::vector<engine::Ref<engine::GameObject>> _characterSpawnPos;
    engine::Ref<engine::GameObject> _characterParent;
    engine::Ref<engine::GameObject> _bus;
    engine::Ref<engine::GameObject> _startPosBus, _stopPosBus, _endPosBus;
    engine::Ref<engine::GameObject> _busParent;
    engine::Ref<engine::GameObject> _fxSmoke;

    // State.
    std::vector<Game::Scripts::Manager::All::ItemColor> _activeColor;
    std::vector<engine::Ref<engine::GameObject>> _activeCharacter;
    float _tutorialTime = 5;
    engine::Ref<engine::GameObject> _tutorialHand;
    bool _busStop = false;
    bool _isDrag = false;

    bool BusStop() const { return _busStop; }
    void SetBusStop(bool v) { _busStop = v; }
    bool IsDrag() const { return _isDrag; }
    void SetIsDrag(bool v) { _isDrag = v; }
    bool BusMoving() const { return _busMoving; }
    engine::GameObject* Bus() const { return _bus.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveCharacter() const { return _activeCharacter; }
    const std::vector<Game::Scripts::Manager::All::ItemColor>& ActiveColor() const { return _activeColor; }
    int CharactersLeft() const { return int(_listCharacter.size()); }

    void StartGame();
    void ShowCharacter();
    void GetCharacter();
    void ShowBus();
    void BusIdle();
    void RemoveCharacter(engine::GameObject* character);
    void GetOneCharacter(engine::GameObject* defaultPos);
    void RemoveBus(engine::GameObject* character);
    void CheckFinishGame();
    void StartTutorial();
    void ResetTimeTutorial() { _tutorialTime = 5; }

    void OnRegistered() override;
    void onStart() override;
    void onUpdate() override;

private:
    void PlaceCharacter(engine::GameObject* character, engine::GameObject* place, float delay);
    void EndRound(const char* why);
    bool _busMoving = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game2
