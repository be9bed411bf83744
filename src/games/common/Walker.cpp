/*
 * Sends a character from one end of a scene to the other as a single tween sequence, with the
 * caller's `side` variable remembering where it stands between walks.
 */
#include "src/games/common/Walker.h"

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"

namespace Game::Scripts::Common {

using namespace engine;
using Game::Scripts::Gameplay::Game7::SatanPos;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

void WalkAcross(GameObject* walker, GameObject* leftEnd, GameObject* rightEnd, SatanPos& side, Object* owner) {
    if (!walker || !leftEnd || !rightEnd) return;
    bool fromRight = side == SatanPos::Right;
    GameObject* from = fromRight ? rightEnd : leftEnd;
    GameObject* to = fromRight ? leftEnd : rightEnd;
    SatanPos arrives = fromRight ? SatanPos::Left : SatanPos::Right;
    // Ends a walk still under way. Its arrival callback then does not run, so `side` keeps its old
    // value and the new walk starts from the same end again.
    tw::kill(&walker->transform());
    walker->transform().setPosition(from->transform().position());
    walker->transform().setLocalScale({fromRight ? -1.0f : 1.0f, 1, 1});
    // The graphic reads its initial flip when it is created; set here as authored data for a
    // walker that is built afterwards.
    if (GameObject* figure = walker->child(0))
        if (auto* g = figure->getComponent<SkeletonPlayer>()) g->initialFlipX = !fromRight;
    walker->setActive(true);
    auto seq = tw::sequence();
    seq->setTarget(&walker->transform());
    if (owner) seq->setOwner(owner);
    seq->appendInterval(0.1f);
    seq->append(tw::moveTo(&walker->transform(), to->transform().position(), 4));
    // Inserted at an absolute time, so the voice plays during the move, which runs from 0.1 s to
    // 4.1 s.
    seq->insertCallback(1.5f, [] { AudioManager::Play_Voice_Teacher(); });
    // `side` is captured by reference, so the caller's variable must still exist when the walker
    // arrives.
    seq->appendCallback([&side, arrives] { side = arrives; });
}

}  // namespace Game::Scripts::Common
