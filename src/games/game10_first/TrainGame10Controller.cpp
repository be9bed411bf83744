/*
 * Sorts drops on a train car by Game10Manager's State(): the actor passes the shared checks first,
 * then its kind must suit the state before the manager is told to load it.
 */
#include "src/games/game10_first/TrainGame10Controller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/CharacterGame10Controller.h"
#include "src/games/game10_first/Game10Manager.h"
#include "src/games/game10_first/GiftForZBController.h"

namespace Game::Scripts::Gameplay::Game10 {

using namespace engine;
using TrainState = Game::Scripts::Manager::All::TrainState;

void TrainGame10Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    Game10Manager* gm = Game10Manager::Instance();
    // The lookup by base type lets one set of checks serve all kinds of actor; the exact kind is
    // tested per state below.
    auto* actor = dragged ? dragged->getComponent<Game10Actor>() : nullptr;
    // Only an actor of this car's colour that is not on the train yet, while the train stands.
    if (!gm || !actor || gm->Moving() || actor->Loaded() || actor->ItemColor() != _itemColor) return;
    switch (gm->State()) {
        case TrainState::Character:
            if (!dragged->getComponent<CharacterGame10Controller>()) return;
            // Marked only after the kind check, so an actor of the wrong kind leaves with its
            // state untouched.
            actor->SetCorrectItem(true);
            // The friend's jump target is the car's first child, or the car itself when it has
            // none.
            gm->RemoveCharacter(dragged, gameObject()->childCount() > 0 ? gameObject()->child(0) : gameObject());
            break;
        case TrainState::Candy:
            if (!dragged->getComponent<CandyController>()) return;
            actor->SetCorrectItem(true);
            gm->RemoveCandy(dragged, gameObject());
            break;
        case TrainState::GiftForZB:
            if (!dragged->getComponent<GiftForZBController>()) return;
            actor->SetCorrectItem(true);
            gm->RemoveGift(dragged, gameObject());
            break;
        default:
            break;
    }
}

}  // namespace Game::Scripts::Gameplay::Game10
