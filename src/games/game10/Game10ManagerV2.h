#pragma once
// Game10, the train journey. The train stands at the school while the scenery panels behind it
// slide past to make it travel:
//   1. the child seats four friends in the cars of their colours, then takes each friend home at
//      its stop (the houses come in an order drawn once per game);
//   2. at the candy shop four candies are loaded into the cars of their colours and delivered onto
//      the candy silhouettes of the houses, in the same order;
//   3. each house puts out a gift box of its colour to load, in the same order again;
//   4. at Zubby's house Zubby goes in, and the four gifts go onto their silhouettes; he jumps for
//      joy and the finish menu follows.
// Every stop costs a 3 s slide; actors can be dragged only at the stops (the raycast switches).
//
// What a bot can read (it acts only through pointer input):
//   Instance()         the live manager (null outside Game10)
//   State()            the phase (State1 friends, State2 candies, State3 gifts and the finale)
//   Moving()           the scenery is sliding: nothing can be dragged
//   CenterPanel()      the panel standing at the stop (school, road, candy shop, a house, Zubby's)
//   NextMove(a, t)     what would be a right drag now: the actor a onto the drop target t
//   HouseOrder()       the houses' panels in journey order (ids 1 to 4)
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/frame/flow/Singleton.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class BackgroundHouseGame10V2;
class CandyGame10V2;
class CharacterGame10V2;
class GiftGame10V2;
class SkySlideGame10V2;

class Game10ManagerV2 : public Game::SceneSingleton<Game10ManagerV2> {
public:
    static constexpr int kNoPanel = 99;

    // Authored.
    engine::Ref<engine::GameObject> _houseSpawnPos, _houseCenterPos, _houseEndPos;
    std::vector<engine::Ref<CandyGame10V2>> _candy;
    std::vector<engine::Ref<engine::GameObject>> _candySpawnPos;
    std::vector<engine::Ref<BackgroundHouseGame10V2>> _characterHouse;
    engine::Ref<engine::GameObject> _truong, _layKeo, _duongDi;
    engine::Ref<engine::GameObject> _nhaTizzy, _nhaMoffle, _nhaDorla, _nhaGusko, _nhaZubby;
    engine::Ref<engine::GameObject> _tauHoa, _dauTau, _toaCam, _toaTrang, _toaTim, _toaDo;
    std::vector<engine::Ref<engine::GameObject>> _toaTau;
    std::vector<engine::Ref<CharacterGame10V2>> _characters;
    std::vector<engine::Ref<engine::GameObject>> _characterSpawnPos;
    engine::Ref<engine::GameObject> _zubby;
    std::vector<engine::Ref<engine::GameObject>> _banhXes;
    engine::Ref<SkySlideGame10V2> _sky;

    // State.
    std::vector<engine::Ref<BackgroundHouseGame10V2>> _activeHouse;
    std::vector<engine::Ref<CharacterGame10V2>> _activeCharacter;
    std::vector<engine::Ref<GiftGame10V2>> _listGift;
    Game::Scripts::Manager::All::Game10State _state = Game::Scripts::Manager::All::Game10State::State1;
    int _countCharacter = 0;
    int _countCandy = 0;
    int _countGift = 0;
    int _lastScore = 0;
    int _currentHouseId = 0;

    Game::Scripts::Manager::All::Game10State State() const { return _state; }
    bool Moving() const { return _slides > 0; }
    engine::GameObject* CenterPanel() const { return _centerPanel.get(); }
    std::vector<engine::GameObject*> HouseOrder() const;
    bool NextMove(engine::GameObject*& actor, engine::GameObject*& target) const;

    void StartGame();
    void SpawnCharacter();
    void SetUpHouse();
    void TauHoaIdle();
    void TauHoaMove();
    void BanhXeIdle();
    void BanhXeMove();
    void GrabCharacter(CharacterGame10V2* character);
    void RoundOne();
    void ShowHouse();
    void CharacterGoHome();
    void SpawnCandy();
    void ShepeeFood(CandyGame10V2* candy);
    void CandyGoHome();
    void ShipGift(GiftGame10V2* gift);
    void ShowHouseZB();
    void AddScore();
    void CharacterRaycast(bool status);
    void CandyRaycast(bool status);
    void GiftRaycast(bool status);

    void onStart() override;

private:
    BackgroundHouseGame10V2* Panel(int id) const;
    // Appends to seq: `from` slides out to the end place while `to` slides in from the spawn place.
    void Slide(const engine::tween::TweenRef& seq, engine::GameObject* from, engine::GameObject* to);
    engine::GameObject* CarFor(Game::Scripts::Manager::All::ItemColor colour) const;
    void Hint();
    void EndRound(const std::string& why);
    engine::Ref<engine::GameObject> _centerPanel;
    int _slides = 0;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
