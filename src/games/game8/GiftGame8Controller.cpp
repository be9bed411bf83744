/*
 * Decides whether a dropped toy goes into this box. A match marks the toy before its onEndDrag
 * reads the flag, shrinks the bubble, closes the lid and hands the toy to
 * Game8ManagerV2::RemoveItem; a mismatch changes nothing on the toy.
 */
#include "src/games/game8/GiftGame8Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game8/Game8ManagerV2.h"
#include "src/games/game8/ItemGame8Controller.h"

namespace Game::Scripts::Gameplay::Game8 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

void GiftGame8Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* toy = dragged ? dragged->getComponent<ItemGame8Controller>() : nullptr;
    if (!toy || toy->CorrectItem()) return;
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    auto asked = Game8ManagerV2::AskedBy(gameObject());
    // Sprites are compared by pointer, so the toy and the bubble must share the same sprite
    // object, not merely look alike.
    if (!asked || toy->QuestionImage() != asked) return;  // its end drag sends it back
    GameObject* question = gameObject()->findChild("Question");
    // A filled box keeps its picture: only a box whose bubble still shows takes a toy.
    if (!question || question->transform().localScale().x < 0.5f || tw::isTweening(&question->transform())) return;
    toy->SetCorrectItem(true);
    GameObject* lid = gameObject()->findChild("Nap");
    Ref<Image> lidImg = lid ? lid->getComponent<Image>() : nullptr;
    // The lid waits for the bubble to vanish: 0.25 s plus a 0.1 s fade closes it at about 0.35 s,
    // shortly before the toy's 0.4 s jump ends.
    tw::scaleTo(&question->transform(), Vec3{0, 0, 0}, 0.25f)->onComplete([lidImg] {
        if (lidImg) engine::tween::fadeTo(lidImg.get(), 1, 0.1f);
    });
    if (auto* gm = Game8ManagerV2::Instance()) gm->RemoveItem(toy, gameObject());
}

}  // namespace Game::Scripts::Gameplay::Game8
