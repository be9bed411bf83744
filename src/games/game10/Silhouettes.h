#pragma once
// The landing on a silhouette that the candy and gift silhouettes share: the actor takes the
// silhouette's parent, jumps onto it while shrinking to `scale`, the silhouette vanishes and becomes
// the actor's place; then `done`.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace Game::Scripts::Gameplay::Game10V2 {

class ActorGame10V2;

void LandOnSilhouette(const engine::tween::TweenRef& seq, ActorGame10V2* actor, engine::GameObject* silhouette,
                      float scale, std::function<void()> done);

}  // namespace Game::Scripts::Gameplay::Game10V2
