/*
 * Drives the intro bus to its stop in one sequence: 2 seconds of travel with a sound over the
 * second half, a short squeeze and release along X, and the door sound at 2.5 seconds, inside the
 * 4.5 that Game3Manager::onStart waits.
 */
#include "src/games/game3/IntroGame3.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game3 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
namespace tw = engine::tween;

void IntroGame3::StartBus() {
    GameObject* bus = _bus.get();
    if (!bus || !_endPosBus) return;
    tw::kill(&bus->transform());
    auto seq = sequence();
    // Uses the same target as the kill above, so a repeated StartBus can stop this sequence.
    seq->setTarget(&bus->transform());
    seq->append(tw::moveTo(&bus->transform(), _endPosBus->transform().position(), 2));
    seq->insertCallback(1, [] { AudioManager::Play_SFX_RemoveBus(); });
    seq->insertCallback(2, [] { AudioManager::Stop_SFX_RemoveBus(); });
    seq->append(tw::scaleAxisTo(&bus->transform(), tw::Axis::X, 0.9f, 0.3f));
    seq->append(tw::scaleAxisTo(&bus->transform(), tw::Axis::X, 1, 0.2f));
    seq->appendCallback([] { AudioManager::Play_SFX_BusOpenDoor(); });
}

}  // namespace Game::Scripts::Gameplay::Game3
