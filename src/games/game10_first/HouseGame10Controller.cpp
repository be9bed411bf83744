/*
 * Handles a drop on a house by checking the dragged actor against the train's current stop, then
 * hands the arrival to Game10Manager, whose State() decides whether a friend or a candy is wanted.
 */
#include "src/games/game10_first/HouseGame10Controller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/CharacterGame10Controller.h"
#include "src/games/game10_first/Game10Manager.h"

namespace Game::Scripts::Gameplay::Game10 {

using namespace engine;
using TrainState = Game::Scripts::Manager::All::TrainState;

void HouseGame10Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    Game10Manager* gm = Game10Manager::Instance();
    auto* actor = dragged ? dragged->getComponent<Game10Actor>() : nullptr;
    // Only the house the train stands at takes its own friend or candy off the train.
    if (!gm || !actor || gm->StopHouse() != gameObject() || !actor->Loaded() || actor->ItemColor() != _itemColor)
        return;
    // Colour alone can't tell a friend from a candy, so state and component must agree: a candy
    // dropped during the Character state matches neither branch and changes nothing.
    if (gm->State() == TrainState::Character && dragged->getComponent<CharacterGame10Controller>()) {
        actor->SetCorrectItem(true);
        actor->SetRaycast(false);
        gm->GoHome(dragged, gameObject());
    } else if (gm->State() == TrainState::Candy && dragged->getComponent<CandyController>()) {
        actor->SetCorrectItem(true);
        gm->CandyGoHome(dragged, gameObject());
    }
}

}  // namespace Game::Scripts::Gameplay::Game10
