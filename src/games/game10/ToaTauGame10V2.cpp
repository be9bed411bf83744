/*
 * Decides whether the car takes a dropped actor: the colour must match, the actor must be neither
 * taken nor aboard already, and its kind must fit the manager's phase. A taken actor jumps to its
 * seat, becomes a child of the car and, after a short pause, is reported to the manager by the
 * method for its kind.
 */
#include "src/games/game10/ToaTauGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/GiftGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::Gender;
namespace tw = engine::tween;

void ToaTauGame10V2::onCreate() {
    _phiaSau = gameObject()->findChild("PhiaSau");
    _endPos = gameObject()->findChild("EndPos");
    _candyEndPos = gameObject()->findChild("CandyEndPos");
}

void ToaTauGame10V2::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* actor = dragged ? dragged->getComponent<ActorGame10V2>() : nullptr;
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    if (!actor || !gm || actor->CorrectItem() || actor->ItemColor() != _color) return;
    // Already aboard this car: refused, so the end of the drag takes it back to its seat.
    if (dragged->parent() == gameObject()) return;
    Game10State state = gm->State();
    auto* friendActor = dynamic_cast<CharacterGame10V2*>(actor);
    auto* candy = dynamic_cast<CandyGame10V2*>(actor);
    auto* gift = dynamic_cast<GiftGame10V2*>(actor);
    bool takes = (state == Game10State::State1 && friendActor) || (state == Game10State::State2 && candy) ||
                 (state == Game10State::State3 && gift);
    // Only friends sit at EndPos; candies and gifts share CandyEndPos. A car without the needed
    // seat takes nothing.
    GameObject* seat = friendActor ? _endPos.get() : _candyEndPos.get();
    if (!takes || !seat) return;
    // Set before the jump starts, so that another drop in the meantime fails the CorrectItem test
    // above.
    actor->SetCorrectItem(true);
    // The callbacks run after the jump, when the raw pointers may be stale, so they hold Refs and
    // test them.
    Ref<GameObject> who = dragged;
    Ref<GameObject> place = seat;
    Ref<ToaTauGame10V2> car = this;
    auto seq = sequence();
    if (gift) {
        seq->appendCallback([] { AudioManager::Play_Voice_Thanks(Gender::Boy); });
        seq->append(tw::jumpTo(&dragged->transform(), seat->transform().position(), 1, 1, 0.3f));
    } else {
        seq->appendCallback([] {
            AudioManager::Stop_SFX_DropCorrect();
            AudioManager::Play_SFX_DropCorrect();
        });
        seq->append(tw::jumpTo(&dragged->transform(), seat->transform().position(), 1, 1, 0.3f));
        seq->join(tw::scaleTo(&dragged->transform(), friendActor ? Vec3::one() : Vec3{0.8f, 0.8f, 1}, 0.3f));
    }
    seq->appendCallback([who, place, car] {
        if (!who || !car) return;
        // From now on the seat is the actor's default position, in place of the one it was dragged
        // from.
        if (auto* a = who->getComponent<ActorGame10V2>()) a->SetDefaultPos(place.get());
        who->setParent(car->gameObject(), true);
        // The order matters: the actor goes first among the children, then the back wall goes
        // before it, which leaves the wall, the actor and then the rest of the car.
        who->setAsFirstSibling();
        if (car->_phiaSau) car->_phiaSau->setAsFirstSibling();
    });
    seq->appendInterval(0.2f);
    seq->appendCallback([who, gift = Ref<GiftGame10V2>(gift), candy = Ref<CandyGame10V2>(candy),
                         friendActor = Ref<CharacterGame10V2>(friendActor)] {
        Game10ManagerV2* m = Game10ManagerV2::Instance();
        if (!m || !who) return;
        if (friendActor) m->GrabCharacter(friendActor.get());
        if (candy) m->ShepeeFood(candy.get());
        if (gift) {
            AudioManager::Play_Voice_Goodbye();
            m->ShipGift(gift.get());
        }
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
