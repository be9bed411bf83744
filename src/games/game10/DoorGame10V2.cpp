/*
 * Decides whether a dropped character may enter a house and animates the entry. Deriving doors
 * should ask Taker first and pass on only a non-null result, since WalkIn does not check its
 * character. WalkIn hands back its sequence so that the caller can append its own ending.
 */
#include "src/games/game10/DoorGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void DoorGame10V2::onCreate() {
    if (GameObject* panel = gameObject()->parent()) {
        _shadow = panel->findChild("Shadow");
        _endPos = panel->findChild("CharacterEndPos");
    }
}

CharacterGame10V2* DoorGame10V2::Taker(PointerEventData& data, Game10State phase) const {
    GameObject* dragged = data.pointerDrag.get();
    auto* who = dragged ? dragged->getComponent<CharacterGame10V2>() : nullptr;
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    if (!who || !gm || who->CorrectItem() || gm->State() != phase || who->ItemColor() != _houseColor) return nullptr;
    return who;
}

// Neither who nor greet may be null. The walk lasts 1.3 s: 0.3 s for the jump and 1 s for the way
// inside.
tw::TweenRef DoorGame10V2::WalkIn(CharacterGame10V2* who, void (*greet)(CharacterGame10V2& who)) {
    GameObject* shadow = _shadow.get();
    GameObject* endPos = _endPos.get();
    Ref<CharacterGame10V2> c = who;
    Ref<GameObject> panel = gameObject()->parent();
    Ref<GameObject> sh = shadow;
    Ref<GameObject> end = endPos;
    auto seq = sequence();
    seq->onStart([c] {
        if (c) c->SetAnim(StateAnim::RUN);
    });
    seq->appendCallback([c, panel, greet] {
        if (auto* m = Game10ManagerV2::Instance()) {
            m->CharacterRaycast(false);
            m->CandyRaycast(false);
        }
        if (!c) return;
        c->SetCorrectItem(true);
        greet(*c);
        // As a child of the panel, the character slides away and is hidden together with its
        // house.
        if (panel) c->gameObject()->setParent(panel.get(), true);
    });
    Transform* t = &who->transform();
    // Read now, while the sequence is built; without a silhouette the character jumps on the spot.
    Vec3 at = shadow ? shadow->transform().position() : who->transform().position();
    seq->append(tw::jumpTo(t, at, 1, 1, 0.3f));
    seq->join(tw::scaleTo(t, Vec3{0.7f, 0.7f, 1}, 0.3f));
    seq->appendCallback([sh] {
        if (sh) sh->setActive(false);
    });
    // Without a place inside, the walk and the new home are skipped, but IDLE still follows.
    if (endPos) {
        seq->append(tw::moveTo(t, endPos->transform().position(), 1));
        seq->join(tw::scaleTo(t, Vec3{0.5f, 0.5f, 1}, 1));
    }
    seq->appendCallback([c, end] {
        if (!c) return;
        if (end) c->SetDefaultPos(end.get());
        c->SetAnim(StateAnim::IDLE);
    });
    return seq;
}

}  // namespace Game::Scripts::Gameplay::Game10V2
