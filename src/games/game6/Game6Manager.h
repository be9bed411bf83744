#pragma once
// Game6, shadow match on scrolling strips: three strips scroll endlessly, carrying fifteen items. A
// character walks in and its thought bubble shows the silhouette of one item; the child pulls that
// item off its strip and drops it on the character. After five items the character thanks the
// child and walks off with them, one point is scored and another character comes. A wrong item,
// or one released elsewhere, sounds wrong and jumps back to its slot. Dragging an item stops its
// own strip only. The finish menu opens at the maximum score.
//
// What a bot can read (it acts only through pointer input):
//   Instance()         the live manager (null outside Game6)
//   ActiveItem()       items on the strips not yet given (ItemGame6Controller)
//   CorrectItem()      the item whose silhouette the bubble shows (null before the first choice)
//   BubbleReady()      the bubble is fully shown and a drop is awaited
//   CurrentCharacter() the character that is served now (the drop target)
//   CountItem()        items given to the current character
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game6 {

class ItemGame6Controller;

class Game6Manager : public Game::SceneSingleton<Game6Manager> {
public:
    static constexpr int kItemsPerCharacter = 5;
    static constexpr int kItemsOnStrips = 15;

    // Authored.
    std::vector<engine::Ref<ItemGame6Controller>> _listItem;
    std::vector<engine::Ref<engine::GameObject>> _listCharacter;
    engine::Ref<engine::GameObject> _mask, _mask1, _mask2;
    engine::Ref<engine::GameObject> _bongNghi;
    engine::Ref<engine::Image> _shadowImage;
    engine::Ref<engine::GameObject> _endPos, _characterSpawnPos, _characterEndPos;
    // State.
    std::vector<engine::Ref<engine::GameObject>> _ghostItem;
    std::vector<engine::Ref<ItemGame6Controller>> _activeItem;
    engine::Ref<ItemGame6Controller> _correctItem;
    int _countItem = 0;

    const std::vector<engine::Ref<engine::GameObject>>& GhostItem() const { return _ghostItem; }
    const std::vector<engine::Ref<ItemGame6Controller>>& ActiveItem() const { return _activeItem; }
    ItemGame6Controller* CorrectItem() const { return _correctItem.get(); }
    bool BubbleReady() const { return _bubbleReady; }
    engine::GameObject* CurrentCharacter() const { return _current.get(); }
    int CountItem() const { return _countItem; }

    void StartGame();
    void GetCharacter();
    void GetItem();
    void GetScrollItem();
    // A slot's tray picture, shown while it carries an item.
    void ShowTray(engine::GameObject* slot, bool shown);
    void SetImageShadow();
    void ShowBongNghi();
    void ShowItem();
    void RemoveItem(ItemGame6Controller* item, engine::GameObject* character);
    void ResetCharacter();
    void CheckFinishGame();

    void onStart() override;

private:
    // The next character walks in and thinks of an item; the first also brings the items.
    void CharacterComes(bool placeItems);
    void EndRound(const char* why);
    engine::Ref<engine::GameObject> _current;
    bool _bubbleReady = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game6
