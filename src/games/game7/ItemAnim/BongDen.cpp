/*
 * Counts down a period drawn once at start and flips the image between two sprites each time it
 * runs out. The countdown moves only while the parent's controller reports the item as correct.
 */
#include "src/games/game7/ItemAnim/BongDen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/games/game7/ItemGame7Controller.h"

namespace Game::Scripts::Gameplay::Game7::ItemAnim {

using namespace engine;

void BongDen::onStart() {
    if (GameObject* p = gameObject()->parent()) _itemGame7Controller = p->getComponent<ItemGame7Controller>();
    _image = gameObject()->getComponent<Image>();
    _time = float(Random::range(4, 7));  // whole seconds 4 to 6
    _currentTime = _time;
}

void BongDen::onUpdate() {
    if (!_itemGame7Controller || !_itemGame7Controller->CorrectItem() || !_image) return;
    _currentTime -= Time::deltaTime();
    if (_currentTime > 0) return;
    _currentTime = _time;
    // A starting sprite that is neither of the two becomes _denBat at the first flip.
    _image->setSprite(_image->sprite() == _denBat ? _denTat : _denBat);
}

}  // namespace Game::Scripts::Gameplay::Game7::ItemAnim
