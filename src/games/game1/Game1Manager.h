#pragma once
// Game1, matching pairs: ten clothes hang on the line, five pairs in random order. The child taps two;
// a pair of one kind and one colour flies into the basket, anything else flashes red and shakes.
// Batches repeat until the score reaches the round's maximum, then the character puts on its costume
// and the finish menu opens.
//
// What a bot can read (it acts only through pointer input):
//   Instance()            the live manager (null outside Game1)
//   ActiveItem()          items on screen and not yet matched, in spawn order (a Ref may read null)
//   IsClick()             taps on items are accepted now (false during a right pair's throw)
//   IsBatchShown()        every item of the current batch has popped up and some are left
//   CountItemClick()      picks in the current attempt (0 or 1)
//   SelectItem1()         the recorded first pick (tapping it again is ignored)
//   Item(obj)             an item's controller: ItemType(), ItemColor(), Picture() (the tap target)
//   CountCorrect()        right pairs so far
//   item->IsPickedShown() the first pick's ring and sway are on
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/game1/ItemGame1Controller.h"

namespace Game::Scripts::Gameplay::Game1 {

class Game1Manager : public Game::SceneSingleton<Game1Manager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _itemSpawnPos;
    std::vector<engine::TemplateRef> _items;  // in matching pairs; empty entries are skipped
    engine::Ref<engine::GameObject> _itemEndPosRight, _itemEndPosLeft;
    std::vector<engine::Ref<engine::GameObject>> _moveToTarget;
    engine::Ref<engine::GameObject> _character, _characterSecondPos, _dayTren;
    std::vector<engine::Ref<engine::GameObject>> _moc;
    engine::Ref<engine::GameObject> _itemParent, _target, _targetPos, _introGame1;

    // State.
    engine::Ref<ItemGame1Controller> _selectItem1, _selectItem2;  // empty: equals no item
    std::vector<engine::Ref<engine::GameObject>> _activeItem;
    float _tutorialTime = 10;
    bool _isTutorial = false;
    int _countItemClick = 0;
    int _countCorrect = 0;
    bool _isClick = true;

    int CountItemClick() const { return _countItemClick; }
    void SetCountItemClick(int v) { _countItemClick = v; }
    ItemGame1Controller* SelectItem1() const { return _selectItem1.get(); }
    void SetSelectItem1(ItemGame1Controller* i) { _selectItem1 = i; }
    ItemGame1Controller* SelectItem2() const { return _selectItem2.get(); }
    void SetSelectItem2(ItemGame1Controller* i) { _selectItem2 = i; }
    bool IsClick() const { return _isClick; }
    void SetIsClick(bool v) { _isClick = v; }
    std::vector<engine::Ref<engine::GameObject>>& ActiveItem() { return _activeItem; }
    int CountCorrect() const { return _countCorrect; }
    bool IsBatchShown() const { return _batchShown; }
    bool IsOnLine(const engine::GameObject* item) const;
    // How long a wrong pair stays red before it shakes.
    static constexpr float kFailRedTime = 0.45f;
    static ItemGame1Controller* Item(const engine::GameObject* obj);

    void StartGame();
    void XuatHienDay();
    void XuatHienItem();
    void SetDirectionItem(ItemGame1Controller* item, Game::Scripts::Manager::All::ItemDirection direction);
    void CheckCorrectItem();
    void FailItem();
    void MoveItemToEndPos();
    void MoveItemToTarget();
    void CheckFinishGame();
    void StartTutorial();
    void ResetTutorial();
    void XuatHienMoc();

    void onStart() override;
    void onUpdate() override;

private:
    void SpawnItem(int index, std::vector<engine::TemplateRef>& chosen);
    bool _batchShown = false;
};

}  // namespace Game::Scripts::Gameplay::Game1
