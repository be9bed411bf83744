/*
 * Finds a friend's figure and its animation control on creation, and plays a refusal as a hop home
 * followed by a second of disappointment.
 */
#include "src/games/game10/CharacterGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void CharacterGame10V2::onCreate() {
    // Must stay: without the canvas group that the base class takes, Raycast() is false and no
    // drag can start.
    ActorGame10V2::onCreate();
    _character = gameObject()->child(0);
    if (_character) _animControl = _character->getComponent<Game::Scripts::Anim::AnimControl>();
}

void CharacterGame10V2::SetAnim(StateAnim state) {
    if (auto* a = _animControl.get()) a->SetAnimationState(state);
}

void CharacterGame10V2::Refuse() {
    SetRaycast(true);
    // Without a default place the voice and the animation are skipped too, because they hang on
    // the hop's completion.
    if (!_defaultPos) return;
    own(tw::jumpTo(&transform(), _defaultPos->transform().position(), 1, 1, 0.3f))->onComplete([this] {
        ToTheBack();
        auto seq = sequence();
        seq->appendCallback([this] {
            AudioManager::Play_Voice_Fail(_gender);
            SetAnim(StateAnim::LACDAU);
        });
        seq->appendInterval(1);
        seq->appendCallback([this] { SetAnim(StateAnim::IDLE); });
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
