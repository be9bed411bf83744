/*
 * Dresses the bus in the colour the manager picks for it and judges the friends dropped on it. A
 * drop succeeds only for a friend of that colour while the bus stands at the stop: the friend is
 * marked as placed, hops aboard and is then handed to Game2Manager::RemoveCharacter, which sends
 * the bus off. A refused drop changes no state here, so the friend's own end of drag takes it
 * home.
 */
#include "src/games/game2/BusGame2Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game2/CharacterGame2Controller.h"
#include "src/games/game2/Game2Manager.h"

namespace Game::Scripts::Gameplay::Game2 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::ItemColor;
namespace tw = engine::tween;

void BusGame2Controller::SetBusColor(ItemColor colorChar) {
    _busColor = colorChar;
    std::shared_ptr<Sprite> body, roof;
    switch (colorChar) {
        case ItemColor::Red:
            body = _xeBusDo, roof = _doTren;
            break;
        case ItemColor::Whilte:
            body = _xeBusTrang, roof = _trangTren;
            break;
        case ItemColor::Orange:
            body = _xeBusCam, roof = _camTren;
            break;
        case ItemColor::Violet:
            body = _xeBusTim, roof = _timTren;
            break;
        default:
            return;  // no pictures for other colours: keep the current ones
    }
    if (auto* img = gameObject()->getComponent<Image>()) img->setSprite(body);
    if (_matTren) _matTren->setSprite(roof);
}

void BusGame2Controller::onDrop(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    auto* character = dragged ? dragged->getComponent<CharacterGame2Controller>() : nullptr;
    if (!character) return;
    Game2Manager* gm = Game2Manager::Instance();
    if (!gm) return;
    if (character->CharacterColor() != _busColor || !gm->BusStop()) {
        AudioManager::Play_Voice_Fail(character->Gender());
        return;
    }
    // Set before the hop starts, because the friend's onEndDrag reads it and would otherwise send
    // the friend home.
    character->SetCorrectItem(true);
    // At most the first three children serve as seats; if none is found, the hop ends at the bus's
    // own position.
    GameObject* seat = gameObject()->child(Random::range(0, std::min(3, gameObject()->childCount())));
    Vec3 dest = seat ? seat->transform().position() : transform().position();
    Ref<CharacterGame2Controller> who = character;
    tw::jumpTo(&dragged->transform(), dest, 1, 1, 0.15f)->onComplete([who] {
        if (!who) return;
        AudioManager::Play_Voice_Thanks(who->Gender());
        if (Game2Manager* m = Game2Manager::Instance()) m->RemoveCharacter(who->gameObject());
    });
}

}  // namespace Game::Scripts::Gameplay::Game2
