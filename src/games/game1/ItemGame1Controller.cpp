/*
 * Handles one item on the line: it turns clicks on the picture into first and second picks and
 * shows which item is picked. The manager holds the count and both selections, so the items need
 * no knowledge of each other; the second one tapped ends the first one's highlight and asks for
 * the check. Pop-up, shake and throw move the item's own transform, while the pick highlight moves
 * only the picture child, so the two can be stopped and reset separately.
 */
#include "src/games/game1/ItemGame1Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/games/game1/Game1Manager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game1 {

using namespace engine;
namespace tw = engine::tween;

// The children are found by position, so their authored order counts: the picture comes first and
// the extra part second.
GameObject* ItemGame1Controller::Picture() const { return gameObject()->child(0); }
GameObject* ItemGame1Controller::ExtraPart() const { return gameObject()->child(1); }
// The ring lies under the picture, so it grows and sways with it.
GameObject* ItemGame1Controller::PickedRing() const {
    GameObject* pic = Picture();
    return pic ? pic->findChild("Picked") : nullptr;
}

namespace {
constexpr float kPickedGrow = 1.18f;  // big enough to tell from across the line
constexpr float kPickedSway = 8;      // degrees each way
}  // namespace

void ItemGame1Controller::ShowPicked() {
    GameObject* pic = Picture();
    if (!pic) return;
    if (GameObject* ring = PickedRing()) ring->setActive(true);
    Transform* t = &pic->transform();
    // Clears earlier tweens on the picture, which would otherwise compete with the new scale and
    // sway.
    tw::kill(t);
    tw::scaleTo(t, Vec3{kPickedGrow, kPickedGrow, 1}, 0.15f);
    auto sway = sequence();
    sway->setTarget(t);
    // The three parts turn at one average speed, 32 degrees a second (8 in 0.25 s, 16 in 0.5 s, 8
    // in 0.25 s), and finish upright, so the endless loop restarts without a jump.
    sway->append(tw::rotateTo(t, Vec3{0, 0, kPickedSway}, 0.25f));
    sway->append(tw::rotateTo(t, Vec3{0, 0, -kPickedSway}, 0.5f));
    sway->append(tw::rotateTo(t, Vec3{0, 0, 0}, 0.25f));
    sway->setLoops(-1, tw::LoopType::Restart);
}

void ItemGame1Controller::EndPicked() {
    GameObject* pic = Picture();
    if (!pic) return;
    if (GameObject* ring = PickedRing()) ring->setActive(false);
    // Killed before the reset, because the endless sway would otherwise overwrite the upright pose
    // on its next step.
    tw::kill(&pic->transform());
    pic->transform().setLocalScale(Vec3::one());
    pic->transform().setLocalEulerAngles(Vec3{0, 0, 0});
}

bool ItemGame1Controller::IsPickedShown() const {
    GameObject* ring = PickedRing();
    return ring && ring->activeSelf();
}

// The click listener sits on the picture, not on the item itself, so an item without a picture
// cannot be tapped.
void ItemGame1Controller::onCreate() {
    GameObject* pic = Picture();
    if (!pic) {
        Log::error("ItemGame1Controller: item '" + gameObject()->name() + "' has no picture child");
        return;
    }
    auto* trigger = pic->addComponent<EventTrigger>();
    JRB::Common::Master::AddEventTriggerListener(
        trigger, EventTriggerType::PointerClick, [this](PointerEventData&) { ItemClick(); }, this);
}

void ItemGame1Controller::ItemClick() {
    Game1Manager* gm = Game1Manager::Instance();
    if (!gm) return;
    if (gm->SelectItem1() == this || !gm->IsClick()) return;
    // A thrown item lies in the basket and is no longer part of the game.
    if (!gm->IsOnLine(gameObject())) return;
    Game::Scripts::Manager::All::AudioManager::Play_SFX_PopUp();
    tw::kill(&transform());
    // A tap during the pop-up or a wrong pair's shake ends it: show the item whole at its place
    // rather than frozen small or off its peg.
    transform().setLocalScale(_fullScale);
    transform().setPosition(_restPos);
    transform().setLocalEulerAngles(Vec3{0, 0, 0});
    GameObject* pic = Picture();
    if (pic) {
        tw::kill(&pic->transform());
        // An image fade, such as the loop FadeItem starts, is stopped and full opacity restored,
        // so the picked item is not left half transparent.
        if (auto* img = pic->getComponent<Image>()) {
            tw::kill(img);
            JRB::Common::Master::ChangeAlpha(img, 1);
        }
    }
    gm->SetCountItemClick(gm->CountItemClick() + 1);
    if (gm->CountItemClick() == 1) {
        gm->ResetTutorial();
        gm->SetSelectItem1(this);
        ShowPicked();
        if (pic)
            if (auto* sm = Game::Scripts::Manager::GAMEPLAY::SpawnManager::Instance())
                sm->SpawnLightFx(pic->transform().position(), gameObject());
    } else if (gm->CountItemClick() == 2) {
        gm->ResetTutorial();
        // Count and second selection are set before CheckCorrectItem, which reads both selections
        // and may start a throw; the next accepted tap then counts as a first pick.
        gm->SetCountItemClick(0);
        gm->SetSelectItem2(this);
        // Ended before the check, so the first picture is back at normal size and upright when the
        // throw or the red flash begins. For a wrong pair, FailItem turns its ring on again.
        if (ItemGame1Controller* first = gm->SelectItem1()) first->EndPicked();
        gm->CheckCorrectItem();
    }
}

// Pulses the extra part without end, wide and flat in turn with tall and narrow, 1.5 s a cycle.
// The sequence is targeted at the part's transform, so killing that transform's tweens stops it.
void ItemGame1Controller::ScaleItem() {
    GameObject* part = ExtraPart();
    if (!part) return;
    auto seq = sequence();
    seq->setTarget(&part->transform());
    seq->append(tw::scaleTo(&part->transform(), Vec3{0.65f, 0.75f, 1}, 0.75f));
    seq->append(tw::scaleTo(&part->transform(), Vec3{0.75f, 0.65f, 1}, 0.75f));
    seq->setLoops(-1, tw::LoopType::Restart);
}

void ItemGame1Controller::FadeItem() {
    GameObject* pic = Picture();
    Graphic* g = pic ? pic->getComponent<Graphic>() : nullptr;
    if (!g) return;
    auto seq = sequence();
    // Targeted at the graphic, so the kill on the image in ItemClick ends this otherwise endless
    // loop.
    seq->setTarget(g);
    seq->append(engine::tween::fadeTo(g, 0.6f, 0.75f));
    seq->append(engine::tween::fadeTo(g, 1, 0.75f));
    seq->setLoops(-1, tw::LoopType::Restart);
}

}  // namespace Game::Scripts::Gameplay::Game1
