/*
 * Judges a gift dropped on a child and plays out the handover. A wrong colour, or a child already
 * served, only brings a disappointed voice. An accepted gift is flagged at once, then jumps to the
 * child and shrinks, and the last callback reports to Game9Manager, which counts it towards the
 * end of the turn.
 */
#include "src/games/game9/CharacterGame9Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game9/Game9Manager.h"
#include "src/games/game9/GiftGame9.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Gameplay::Game9 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void CharacterGame9Controller::onCreate() {
    _character = gameObject()->child(0);
    if (_character) _animControl = _character->getComponent<Game::Scripts::Anim::AnimControl>();
}

void CharacterGame9Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* gift = dragged ? dragged->getComponent<GiftGame9>() : nullptr;
    if (!gift || gift->CorrectItem()) return;
    if (gift->ItemColor() != _itemColor || _haveGift) {
        AudioManager::Play_Voice_Fail(_gender);
        return;  // the gift's end drag sends it back
    }
    // Both flags are set before the roughly two seconds of tweens, so a second gift dropped
    // meanwhile is refused and this gift's own drag handlers leave it alone.
    _haveGift = true;
    gift->SetCorrectItem(true);
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    Ref<GameObject> g = dragged;
    Ref<CharacterGame9Controller> self = this;
    // A gift grabbed while it still grew must not grow back after it shrank.
    tw::kill(&dragged->transform());
    auto seq = sequence();
    seq->append(tw::jumpTo(&dragged->transform(), transform().position(), 1, 1, 0.5f));
    seq->append(tw::scaleTo(&dragged->transform(), Vec3{0, 0, 0}, 0.5f));
    // The child may be gone by the time a delayed callback runs, so self is tested before use.
    seq->appendCallback([self] {
        if (!self) return;
        AudioManager::Play_Voice_Thanks(self->_gender);
        if (auto* a = self->AnimControl()) a->SetAnimationState(StateAnim::JUMP);
    });
    seq->appendInterval(1);
    seq->appendCallback([self, g] {
        if (!self) return;
        if (auto* a = self->AnimControl()) a->SetAnimationState(StateAnim::IDLE);
        if (auto* gm = Game9Manager::Instance()) gm->RemoveGift(g.get());
    });
}

}  // namespace Game::Scripts::Gameplay::Game9
