/*
 * Decides whether a dropped item is the one asked for and flies it to the backpack. Game4Manager
 * supplies both the wanted sprite and the number already packed, which picks the landing place;
 * when the jump ends, RemoveItem hands control back to the manager for the next question or the
 * car's departure.
 */
#include "src/games/game4/CarGame4Controller.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game4/Game4Manager.h"
#include "src/games/game4/ItemGame4Controller.h"

namespace Game::Scripts::Gameplay::Game4 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

namespace {
// Packed items shrink to fit the backpack's basket.
constexpr float kPackedScale = 0.5f;
}  // namespace

void CarGame4Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* item = dragged ? dragged->getComponent<ItemGame4Controller>() : nullptr;
    Game4Manager* gm = Game4Manager::Instance();
    if (!item || !gm || item->CorrectItem()) return;
    auto* img = dragged->getComponent<Image>();
    // An item without a sprite is refused before the comparison, so an empty bubble picture cannot
    // count as a match.
    if (!img || !img->sprite() || img->sprite() != gm->WantedSprite()) return;  // the end of the drag sends it back
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    item->SetCorrectItem(true);
    if (_endPosItem.empty()) {
        Log::error("CarGame4Controller: no landing places authored");
        return;
    }
    // The first item lands at place 0, the fifth at 4; with three places authored, count 4 falls
    // back to index 2.
    size_t index = size_t(gm->CountItem());
    if (index >= _endPosItem.size()) {
        Log::error("CarGame4Controller: landing place " + std::to_string(index) + " of " +
                   std::to_string(_endPosItem.size()) + " authored; the last one is used");
        index = _endPosItem.size() - 1;
    }
    GameObject* land = _endPosItem[index].get();
    Vec3 dest = land ? land->transform().position() : transform().position();
    Ref<GameObject> packed = dragged;
    // Either object may be gone when the jump ends, so the callback holds Refs and tests them.
    Ref<CarGame4Controller> self = this;
    tw::scaleTo(&dragged->transform(), kPackedScale, 0.5f);
    tw::jumpTo(&dragged->transform(), dest, 1, 1, 0.5f)->onComplete([packed, self] {
        if (!packed || !self) return;
        if (self->_backPack) packed->setParent(self->_backPack.get(), true);
        if (Game4Manager* m = Game4Manager::Instance()) m->RemoveItem(packed.get());
    });
}

}  // namespace Game::Scripts::Gameplay::Game4
