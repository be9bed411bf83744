#pragma once
// Game5, surprise eggs: six swinging eggs pop up, and a thought bubble shows one of them. The child
// taps that egg: the others vanish, it comes to the middle of the dimmed screen at three times its
// size and the child taps it twice more, each tap drawing a crack. Then it breaks in two, a toy
// rises out of it and goes to its place on the shelf. A wrong egg flashes red and shakes. A point
// per toy; turns repeat up to the round's maximum. The chosen egg of a turn never comes back.
//
// What a bot can read (it acts only through pointer input):
//   Instance()       the live manager (null outside Game5)
//   ActiveEggs()     the eggs hanging now (ItemGame5Controller; TrungFull() is the tap target)
//   QuestionEggs()   the egg in the bubble (null before the first bubble)
//   IsClick()        taps are accepted now
//   CountClick()     One: choose the egg; Two, Three: crack the chosen one
//   EggReady()       the chosen egg hangs in the middle, swinging (staging done)
//   CountToy()       toys won so far
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game5 {

class ItemGame5Controller;

enum class CountClick : int32_t { One = 1, Two = 2, Three = 3 };

class Game5Manager : public Game::SceneSingleton<Game5Manager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _eggsList;
    std::vector<engine::Ref<engine::GameObject>> _eggsSpawnPos;
    engine::Ref<engine::GameObject> _endPosEggs;
    std::vector<engine::Ref<engine::GameObject>> _listToy;
    engine::Ref<engine::GameObject> _spawnToy;
    std::vector<engine::Ref<engine::GameObject>> _endPosToy;
    engine::Ref<engine::GameObject> _bongNghi;
    engine::Ref<engine::Image> _question;
    engine::Ref<engine::Image> _mask;

    // State.
    std::vector<engine::Ref<engine::GameObject>> _activeEggs;
    engine::Ref<ItemGame5Controller> _questionEggs;  // empty before the first turn: equals no egg
    int _countToy = 0;
    Game5::CountClick _countClick = Game5::CountClick::One;
    bool _isClick = true;

    bool IsClick() const { return _isClick; }
    void SetIsClick(bool v) { _isClick = v; }
    ItemGame5Controller* QuestionEggs() const { return _questionEggs.get(); }
    Game5::CountClick GetCountClick() const { return _countClick; }
    void SetCountClick(Game5::CountClick c) { _countClick = c; }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveEggs() const { return _activeEggs; }
    bool EggReady() const { return _eggReady; }
    int CountToy() const { return _countToy; }

    void StartGame();
    void XuatHienTrung();
    void XuatHienBongNghi();
    void CheckEggsClick(ItemGame5Controller* eggs);
    void RemoveEggs();
    void FailItem(engine::GameObject* item);
    void ResetTranform(engine::GameObject* item);
    void ItemRotate(engine::GameObject* item);
    void DropEggs();
    void CheckFinishGame();

    // Seconds without a tap on an egg before the hand is asked to point at the egg in the bubble;
    // the hand then waits for the child's own idle time, as in the other games.
    static constexpr float kHintDelay = 5;

    void onStart() override;
    void onUpdate() override;

private:
    float _hintTime = 0;
    bool _hintPending = false;
    void EndRound(const std::string& why);
    bool _eggReady = false;
    bool _broken = false;  // this turn's egg has broken
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game5
