#pragma once
// Game8, gift boxes: each turn three open boxes pop up, each asking in a bubble for one toy; four
// toys pop up below (the three asked for and one extra). The child drags each toy onto the box that
// asks for it: the bubble shrinks, the lid closes and the toy jumps in. A wrong drop flashes the toy
// red and sends it back. When the turn's boxes are full the teacher speaks, the extra toy vanishes
// and the boxes shrink away; one point per turn, the finish menu at the maximum.
//
// What a bot can read (it acts only through pointer input):
//   Instance()        the live manager (null outside Game8)
//   ActiveItem()      the toys asked for in this turn and not yet boxed (ItemGame8Controller)
//   CloneItem()       the extra toy of this turn (may be null when none was left to draw)
//   ActiveGiftBox()   every box shown so far; those active in the hierarchy are this turn's
//   AskedBy(box)      the picture a box asks for (compare with ItemGame8Controller::QuestionImage)
//   TurnReady()       the turn's toys are out and a drop can fill a box
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game8 {

class ItemGame8Controller;

class Game8ManagerV2 : public Game::SceneSingleton<Game8ManagerV2> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _listGiftBox;
    std::vector<engine::Ref<engine::GameObject>> _spawnGiftBoxPos;
    std::vector<engine::Ref<engine::GameObject>> _listItem;
    std::vector<engine::Ref<engine::GameObject>> _itemSpawnPos;

    // State.
    engine::Ref<engine::GameObject> _cloneItem;
    std::vector<engine::Ref<engine::GameObject>> _activeGiftBox;
    std::vector<engine::Ref<engine::GameObject>> _activeItem;
    int _count = 0;

    const std::vector<engine::Ref<engine::GameObject>>& ActiveItem() const { return _activeItem; }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveGiftBox() const { return _activeGiftBox; }
    engine::GameObject* CloneItem() const { return _cloneItem.get(); }
    bool TurnReady() const { return _turnReady; }
    int ItemsLeft() const { return int(_listItem.size()); }
    static std::shared_ptr<engine::Sprite> AskedBy(engine::GameObject* box);

    void StartGame();
    void ShowGiftBox();
    void GetItem();
    void RemoveItem(ItemGame8Controller* item, engine::GameObject* gift);
    void FailItem(engine::GameObject* item);
    void RemoveBox();
    void HopBoxes();  // the last turn's boxes, instead of RemoveBox

    void onStart() override;

private:
    void EndRound(const char* why);
    void PointAtNextMatch();
    int _asked = 0;  // toys asked for in this turn (3 unless the authored lists ran short)
    bool _turnReady = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game8
