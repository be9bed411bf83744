#include "src/games/game10/CharacterGame10V2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/frame/AudioManager.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void CharacterGame10V2::onCreate() {
    ActorGame10V2::onCreate();
    _character = gameObject()->child(0);
    if (_character) _animControl = _character->getComponent<Game::Scripts::Anim::AnimControl>();
}

void CharacterGame10V2::SetAnim(StateAnim state) {
    if (auto* a = _animControl.get()) a->SetAnimationState(state);
}

void CharacterGame10V2::Refuse() {
    SetRaycast(true);
    if (!_defaultPos) return;
    tw::jumpTo(&transform(), _defaultPos->transform().position(), 1, 1, 0.3f)->onComplete([self = Ref<CharacterGame10V2>(this)] {
        if (!self) return;
        self->ToTheBack();
        auto seq = tw::sequence();
        seq->setOwner(self.get());
        seq->appendCallback([self] {
            AudioManager::Play_Voice_Fail(self->_gender);
            self->SetAnim(StateAnim::LACDAU);
        });
        seq->appendInterval(1);
        seq->appendCallback([self] { self->SetAnim(StateAnim::IDLE); });
    });
}

}  // namespace Game::Scripts::Gameplay::Game10V2
