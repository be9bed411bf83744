#pragma once
// Game4, car backpack: a car drives in and stops in the middle, five items pop up on the bench and
// a bubble by the car shows one of them. The child drags the pictured item onto the car and it
// jumps into the backpack; the bubble then asks for another. Any other drop makes the wrong sound
// and the item jumps back. With all five packed the car drives off to the other side, one point
// is scored, and the next car comes from there. The finish menu opens at the maximum score.
//
// What a bot can read (it acts only through pointer input):
//   Instance()        the live manager (null outside Game4)
//   ActiveItem()      items of this car not yet packed; each has ItemGame4Controller and an Image
//   QuestionReady()   the bubble is fully shown and asks for WantedSprite()
//   WantedSprite()    the picture the bubble shows
//   Car()             the car (the drop target)
//   CountItem()       items packed for this car
//   ItemsLeft()       items not used yet
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game4 {

enum class CarMove : int { Left = 0, Right = 1 };

class Game4Manager : public Game::SceneSingleton<Game4Manager> {
public:
    // Authored.
    engine::Ref<engine::GameObject> _car;
    engine::Ref<engine::GameObject> _carLeftPos, _carCenterPos, _carRightPos;
    engine::Ref<engine::Image> _questionImage;
    std::vector<engine::Ref<engine::GameObject>> _listItem;
    std::vector<engine::Ref<engine::GameObject>> _itemSpawnPos;
    // State.
    CarMove _carMove = CarMove::Left;
    std::vector<engine::Ref<engine::GameObject>> _activeItem;
    std::vector<engine::Ref<engine::GameObject>> _itemCorrect;
    int _countItem = 0;

    engine::Image* QuestionImage() const { return _questionImage.get(); }
    int CountItem() const { return _countItem; }
    engine::GameObject* Car() const { return _car.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveItem() const { return _activeItem; }
    int ItemsLeft() const { return int(_listItem.size()); }
    bool QuestionReady() const { return _questionReady; }
    std::shared_ptr<engine::Sprite> WantedSprite() const;

    void StartGame();
    void CarMoveCenter();
    void ShowItem();
    void ShowQuestion();
    void RemoveItem(engine::GameObject* item);
    void CarGoOut();
    void CheckFinishGame();

    void onStart() override;

private:
    void EndRound(const char* why);
    bool _questionReady = false;
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game4
