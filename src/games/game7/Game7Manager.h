#pragma once
// Game7, open the box: a closed box stands in the room and the silhouettes of its objects appear.
// The child taps the box: it squashes, its lid flies off, light shines out and three objects pop
// into the column. The child drags each object onto its own silhouette; a right drop jumps it into
// place with a burst and the next object from the box takes the freed place in the column, a
// wrong drop flashes it red and sends it back. A walker crosses at the start and after every third
// right drop. When everything is placed the box vanishes, Zubby and friends slide in and jump, and
// the finish menu follows. The round is as long as the box's list of objects.
//
// What a bot can read (it acts only through pointer input):
//   Instance()        the live manager (null outside Game7)
//   ClickBox()        the closed box takes a tap now; FullBox() is the tap target
//   CanDrag()         objects may be dragged now
//   ActiveItem()      the objects standing in the column (ItemGame7Controller: DefaultPos(),
//                     ScaleFloat(), CorrectItem())
//   ShadowFor(item)   the silhouette an object belongs on (null when none is left)
//   ListShadow()      every silhouette; ItemsInBox() objects still in the box
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/common/SatanPos.h"

namespace Game::Scripts::Gameplay::Game7 {

class ItemGame7Controller;

class Game7Manager : public Game::SceneSingleton<Game7Manager> {
public:
    // Authored.
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayout;
    engine::Ref<engine::GameObject> _fullBox, _matTruoc, _matSau, _nap;
    engine::Ref<engine::Image> _anhSang;
    std::vector<engine::Ref<engine::GameObject>> _listItem;
    std::vector<engine::Ref<engine::GameObject>> _listShadow;
    engine::Ref<engine::GameObject> _satan, _satanLeftPos, _satanRightPos;
    engine::Ref<engine::GameObject> _zbAndFriends;

    // State.
    std::vector<engine::Ref<engine::GameObject>> _activeItem;
    bool _clickBox = false;
    SatanPos _satanPos = SatanPos::Left;
    int _countItem = 0;
    int _countCorrectItem = 0;
    bool _canDrag = false;

    bool CanDrag() const { return _canDrag; }
    void SetCanDrag(bool v) { _canDrag = v; }
    bool ClickBox() const { return _clickBox; }
    engine::GameObject* FullBox() const { return _fullBox.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveItem() const { return _activeItem; }
    const std::vector<engine::Ref<engine::GameObject>>& ListShadow() const { return _listShadow; }
    int ItemsInBox() const { return int(_listItem.size()); }
    engine::GameObject* ShadowFor(const engine::GameObject* item) const;

    void StartGame();
    void ShowShadowItem();
    void FullBoxClick();
    void LoopScale();
    void ShowItem2();
    void ItemIdle(engine::GameObject* item);
    void SatanMove();
    void RemoveItem(engine::GameObject* item, engine::GameObject* shadow);
    void AddMoreItem(engine::Vec3 defaultPos);
    // The idle hint once objects can be dragged: the hand slides from an object to its silhouette.
    void StartHint();

    void onStart() override;

private:
    void Finish();
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game7
