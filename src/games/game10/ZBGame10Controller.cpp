/*
 * Finds the animation control on the first child and runs one endless sequence that switches it
 * between IDLE and EXCITED. Without that control the loop still runs but changes nothing.
 */
#include "src/games/game10/ZBGame10Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Gameplay::Game10V2 {

using namespace engine;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void ZBGame10Controller::onCreate() {
    if (GameObject* figure = gameObject()->child(0))
        _animControl = figure->getComponent<Game::Scripts::Anim::AnimControl>();
}

void ZBGame10Controller::onStart() { StartAnim(); }

void ZBGame10Controller::StartAnim() {
    auto seq = sequence();
    seq->appendInterval(float(Random::range(2, 4)));  // whole seconds 2 to 3
    seq->appendCallback([this] {
        if (_animControl) _animControl->SetAnimationState(StateAnim::IDLE);
    });
    seq->appendInterval(float(Random::range(6, 8)));  // whole seconds 6 to 7
    seq->appendCallback([this] {
        if (_animControl) _animControl->SetAnimationState(StateAnim::EXCITED);
    });
    // Nothing waits after the cheer, so the next loop's first wait is its length: with waits of 3
    // and 6, IDLE comes at 3 s, EXCITED at 9 s and IDLE again at 12 s.
    seq->setLoops(-1, tw::LoopType::Restart);
}

}  // namespace Game::Scripts::Gameplay::Game10V2
