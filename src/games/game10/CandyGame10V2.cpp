/*
 * Plays a candy's refusal: Refuse sounds the error and makes the candy draggable again, then
 * FlashAndReturn queues flash, hop and restacking in one sequence.
 */
#include "src/games/game10/CandyGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "src/frame/audio/AudioManager.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
namespace tw = engine::tween;

void FlashAndReturn(ActorGame10V2& actor) {
    Ref<ActorGame10V2> self = &actor;
    Ref<Graphic> pic = actor.gameObject()->getComponent<Graphic>();
    auto seq = actor.sequence();
    seq->onStart([pic] {
        if (pic) pic->setColor(Color::red());
    });
    seq->appendInterval(0.1f);
    seq->appendCallback([pic] {
        if (pic) pic->setColor(Color::white());
    });
    // The home position is read now, while the sequence is being built. An actor without a default
    // place only flashes and goes to the back where it lies.
    if (GameObject* home = actor.DefaultPos())
        seq->append(tw::jumpTo(&actor.transform(), home->transform().position(), 1, 1, 0.3f));
    seq->appendCallback([self] {
        if (self) self->ToTheBack();
    });
}

void CandyGame10V2::FailItem() { FlashAndReturn(*this); }

void CandyGame10V2::Refuse() {
    Game::Scripts::Manager::All::AudioManager::Play_SFX_Wrong();
    // onBeginDrag ignores an actor that does not block raycasts, so this must be on for another
    // try.
    SetRaycast(true);
    FailItem();
}

}  // namespace Game::Scripts::Gameplay::Game10V2
