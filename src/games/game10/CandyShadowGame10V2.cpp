/*
 * Settles an accepted drop on a silhouette. TakeCandy decides whether the candy may land and
 * starts a sequence, and LandOnSilhouette appends the landing to it. The last step calls back,
 * which lets the manager move the journey on through CandyGoHome.
 */
#include "src/games/game10/CandyShadowGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/Silhouettes.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::Gender;
namespace tw = engine::tween;

// Both pointers are used at once to build the tweens, so neither may be null; the Refs guard only
// the callbacks that run later.
void LandOnSilhouette(const tw::TweenRef& seq, ActorGame10V2* actor, GameObject* silhouette, float scale,
                      std::function<void()> done) {
    Ref<ActorGame10V2> a = actor;
    Ref<GameObject> s = silhouette;
    seq->appendCallback([a, s] {
        if (auto* m = Game10ManagerV2::Instance()) {
            m->CharacterRaycast(false);
            m->CandyRaycast(false);
        }
        if (!a || !s) return;
        // Set before any tween or interval of the sequence, so the check queued by onEndDrag finds
        // the flag and does not refuse the actor.
        a->SetCorrectItem(true);
        // As a child of the house panel the actor leaves the screen with it.
        a->gameObject()->setParent(s->parent(), true);
    });
    seq->append(tw::jumpTo(&actor->transform(), silhouette->transform().position(), 1, 1, 0.3f));
    seq->join(tw::scaleTo(&actor->transform(), Vec3{scale, scale, 1}, 0.3f));
    seq->appendCallback([a, s, done = std::move(done)] {
        if (!a || !s) return;
        // Hidden by scale, not deactivated; NextMove takes a scale under 0.29 to mean that no
        // candy is wanted here.
        s->transform().setLocalScale({0, 0, 0});
        a->SetDefaultPos(s.get());
        if (done) done();
    });
}

void CandyShadowGame10V2::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    TakeCandy(dragged ? dragged->getComponent<CandyGame10V2>() : nullptr);
}

// True means the landing is queued, not finished. False leaves the accepted flag clear, so the end
// of the drag refuses the candy.
bool CandyShadowGame10V2::TakeCandy(CandyGame10V2* candy) {
    Game10ManagerV2* gm = Game10ManagerV2::Instance();
    if (!candy || !gm || candy->CorrectItem() || gm->State() != Game10State::State2 ||
        candy->ItemColor() != _houseColor)
        return false;
    auto seq = sequence();
    seq->appendCallback([] {
        AudioManager::Play_Voice_Thanks(Gender::Boy);
        AudioManager::Stop_SFX_DropCorrect();
        AudioManager::Play_SFX_DropCorrect();
    });
    LandOnSilhouette(seq, candy, gameObject(), _shownScale, [] {
        if (auto* m = Game10ManagerV2::Instance()) m->CandyGoHome();
    });
    return true;
}

}  // namespace Game::Scripts::Gameplay::Game10V2
