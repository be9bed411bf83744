#pragma once
// Game3, toy wishes: after the bus intro, three friends run in and greet the child each turn, four
// toys pop up and a thought bubble over each friend shows the toy it wants; one toy is wanted by
// nobody. The child drags each wished toy onto its friend. When all three are served the unwanted
// toy shrinks away (and goes back to the pool), the friends run off, a walker crosses the room
// with the teacher's voice and a point is scored; turns repeat up to the round's maximum.
//
// What a bot can read (it acts only through pointer input):
//   Instance()          the live manager (null outside Game3)
//   ActiveCharacter()   the friends of this turn; CharacterGame3Controller::Wish() is the picture
//                       each wants
//   ActiveItem()        the wished toys of this turn (given ones stay listed until the turn ends);
//                       ItemGame3Controller::ImgB() is a toy's picture, CorrectItem() given
//   OutItem()           the toy nobody wants this turn
//   WishesShown()       the bubbles are up and at least one friend still waits for its toy
//   ToysLeft()          toys still in the pool
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/SatanPos.h"

namespace Game::Scripts::Gameplay::Game3 {

class IntroGame3;
class ItemGame3Controller;
class CharacterGame3Controller;

class Game3Manager : public Game::SceneSingleton<Game3Manager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _listCharacter;
    engine::Ref<engine::GameObject> _characterSpawnPos;
    std::vector<engine::Ref<engine::GameObject>> _characterEndPos;
    std::vector<engine::Ref<engine::GameObject>> _listItem;
    std::vector<engine::Ref<engine::GameObject>> _itemSpawnPos;
    engine::Ref<IntroGame3> _introGame3;
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::GameObject> _satan;
    engine::Ref<engine::GameObject> _satanLeftPos, _satanRightPos;

    // State.
    std::vector<engine::Ref<engine::GameObject>> _activeCharacter;
    std::vector<engine::Ref<engine::GameObject>> _activeItem;
    engine::Ref<engine::GameObject> _outItem;
    int _countCorrectItem = 0;
    Game7::SatanPos _satanPos = Game7::SatanPos::Left;

    const std::vector<engine::Ref<engine::GameObject>>& ActiveCharacter() const { return _activeCharacter; }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveItem() const { return _activeItem; }
    engine::GameObject* OutItem() const { return _outItem.get(); }
    bool WishesShown() const { return _wishesShown; }
    int ToysLeft() const { return int(_listItem.size()); }
    static ItemGame3Controller* Toy(const engine::GameObject* g);
    static CharacterGame3Controller* Friend(const engine::GameObject* g);

    void StartIntro();
    void StartGame();
    void GetCharacter();
    void GetItem();
    void XuatHienBongNghi();
    void RemoveToy(engine::GameObject* toy);
    void CharacterRemove();
    void HideToy();
    void TizzyMove();
    void CheckFinishGame();
    // The idle hint: after a while without a touch the hand slides from a wished toy to its friend.
    void StartHint();

    void onStart() override;

private:
    void EndRound(const std::string& why);
    bool _wishesShown = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game3
