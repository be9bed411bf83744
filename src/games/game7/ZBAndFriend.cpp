/*
 * Plays one sequence whenever the component is enabled: both groups slide to their stops, the
 * voice follows at 1.5 s, and at 2 s the children that carry an AnimControl switch to the jump
 * state.
 */
#include "src/games/game7/ZBAndFriend.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/AnimControl.h"

namespace Game::Scripts::Gameplay::Game7 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void ZBAndFriend::onEnable() {
    auto seq = sequence();
    if (_group1 && _pos1) seq->append(tw::moveXTo(&_group1->transform(), _pos1->transform().position().x, 1.5f));
    // join runs this slide beside the first instead of after it. Just x is tweened, so the group
    // keeps its own height.
    if (_group2 && _pos2) seq->join(tw::moveXTo(&_group2->transform(), _pos2->transform().position().x, 1.5f));
    seq->appendCallback([] { AudioManager::Play_Voice_Cuoi(); });
    seq->appendInterval(0.5f);
    seq->appendCallback([this] {
        for (GameObject* group : {_group1.get(), _group2.get()}) {
            if (!group) continue;
            for (int i = 0; i < group->childCount(); ++i)
                if (auto* a = group->child(i)->getComponent<Game::Scripts::Anim::AnimControl>())
                    a->SetAnimationState(StateAnim::JUMP);
        }
    });
}

}  // namespace Game::Scripts::Gameplay::Game7
