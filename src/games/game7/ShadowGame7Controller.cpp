#include "src/games/game7/ShadowGame7Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game7/Game7Manager.h"
#include "src/games/game7/ItemGame7Controller.h"

namespace Game::Scripts::Gameplay::Game7 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

namespace {
Image* FirstChildImage(GameObject* g) {
    GameObject* c = g ? g->child(0) : nullptr;
    return c ? c->getComponent<Image>() : nullptr;
}
}  // namespace

void ShadowGame7Controller::onEnable() {
    // The squash swings between its two shapes by phase rather than from the scale it finds: it
    // starts while the silhouette still pops up from nothing, and a loop that went back to that
    // start would shrink it to nothing on every round.
    Transform* tr = &transform();
    auto squash = own(tw::floatTo(0, 1, 0.75f, [tr](float p) {
        tr->setLocalScale(Vec3::lerp(Vec3{1.05f, 0.95f, 1}, Vec3{0.95f, 1.05f, 1}, p));
    }));
    squash->setTarget(tr);
    squash->setDelay(Random::range(0.0f, 0.5f) * 0.999f);
    squash->setLoops(-1, tw::LoopType::Yoyo);
    if (Image* glow = FirstChildImage(gameObject())) {
        auto fade = tw::sequence();
        fade->setTarget(glow);
        fade->setDelay(Random::range(0.0f, 0.5f) * 0.999f);
        fade->append(engine::tween::fadeTo(glow, 0.6f, 0.75f));
        fade->append(engine::tween::fadeTo(glow, 1, 0.75f));
        fade->setLoops(-1, tw::LoopType::Restart);
    }
}

void ShadowGame7Controller::onDisable() {
    tw::kill(&transform());
    if (Image* glow = FirstChildImage(gameObject())) tw::kill(glow);
}

void ShadowGame7Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* item = dragged ? dragged->getComponent<ItemGame7Controller>() : nullptr;
    auto* own = gameObject()->getComponent<Image>();
    if (!item || !own || item->CorrectItem()) return;
    // An object grabbed before dragging is allowed stays in the column while the finger moves on;
    // letting go over its silhouette is still a wrong drop.
    Game7Manager* gm = Game7Manager::Instance();
    if (!gm || !gm->CanDrag()) return;
    Image* picture = item->Picture();
    if (!picture || !picture->sprite() || picture->sprite() != own->sprite())
        return;  // the end of the drag sends it back
    item->SetCorrectItem(true);
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    gm->RemoveItem(dragged, gameObject());
}

}  // namespace Game::Scripts::Gameplay::Game7
