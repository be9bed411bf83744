/*
 * Judges the toys dropped on a friend and plays the thank-you scene for the right one.
 * Game3Manager puts a picture into the bubble, onDrop compares it with the dropped toy's picture,
 * and a match ends in Game3Manager::RemoveToy, which counts the served friends. The toy's
 * CorrectItem flag links both sides: once it is set, a further drop is ignored and the toy's own
 * onEndDrag no longer sends it home.
 */
#include "src/games/game3/CharacterGame3Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game3/ItemGame3Controller.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Gameplay::Game3 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::StateAnim;
namespace tw = engine::tween;

void CharacterGame3Controller::onCreate() {
    if (!_bongNghi) _bongNghi = gameObject()->findChild("BongNghi");
    if (!_question && _bongNghi)
        if (GameObject* q = _bongNghi->findDeep("Question")) _question = q->getComponent<Image>();
    GameObject* figure = gameObject()->child(0);
    _character = figure;
    if (figure) _animControl = figure->getComponent<Game::Scripts::Anim::AnimControl>();
    if (!_bongNghi || !_question || !_animControl)
        Log::error("CharacterGame3Controller: '" + gameObject()->name() + "' lacks its bubble, picture or figure");
}

// Undoes the mirrored scale (-1, 1, 1) that Game3Manager::CharacterRemove gives a leaving friend,
// since the same friend can be drawn again in a later turn.
void CharacterGame3Controller::onDisable() {
    // Ready to run in when it next comes.
    transform().setLocalScale(Vec3::one());
    SetState(StateAnim::RUN);
}

void CharacterGame3Controller::SetState(StateAnim state) {
    if (auto* a = _animControl.get()) a->SetAnimationState(state);
}

void CharacterGame3Controller::CharacterTriggerEnter() { tw::scaleTo(&transform(), Vec3{1.5f, 1.5f, 1.5f}, 1); }
void CharacterGame3Controller::CharacterTriggerExit() { tw::scaleTo(&transform(), Vec3::one(), 1); }

void CharacterGame3Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* toy = dragged ? dragged->getComponent<ItemGame3Controller>() : nullptr;
    if (!toy || toy->CorrectItem()) return;
    // No picture on either side matches nothing (a toy without a picture is never wished for).
    const Sprite* wish = Wish();
    // Sprites are compared by address, so two separate sprite objects that look alike do not
    // match.
    if (!wish || toy->ImgB().get() != wish) {
        AudioManager::Play_SFX_Wrong();
        return;
    }
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    toy->SetCorrectItem(true);
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    Ref<GameObject> t = dragged;
    Vec3 dest = transform().position() - Vec3{0, 0.3f, 0};
    // Adds up to 1.8 seconds: hop 0.3, shrink 0.3, jump and thanks at 0.6, idle at 1.5, RemoveToy
    // at 1.8. The bubble is hidden by zero scale; XuatHienBongNghi grows it again in a later turn.
    auto seq = sequence();
    seq->appendCallback([this, t] {
        if (_bongNghi) _bongNghi->transform().setLocalScale({0, 0, 0});
        if (t) t->setParent(gameObject(), true);
    });
    seq->append(tw::jumpTo(&dragged->transform(), dest, 1, 1, 0.3f));
    seq->append(tw::scaleTo(&dragged->transform(), 0.0f, 0.3f));
    seq->appendCallback([this] {
        SetState(StateAnim::JUMP);
        AudioManager::Play_Voice_Thanks(_gender);
    });
    seq->appendInterval(0.9f);
    seq->appendCallback([this] { SetState(StateAnim::IDLE); });
    seq->appendInterval(0.3f);
    seq->appendCallback([t] {
        if (Game3Manager* gm = Game3Manager::Instance()) gm->RemoveToy(t.get());
    });
}

}  // namespace Game::Scripts::Gameplay::Game3
