#include "src/frame/flow/SpawnObject.h"

#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

SpawnObject* SpawnObject::Instance() { return Singleton<SpawnObject>::Instance(); }
void SpawnObject::onCreate() { Singleton<SpawnObject>::Register(this); }
void SpawnObject::onDestroy() { Singleton<SpawnObject>::Forget(this); }

}  // namespace Game::Scripts::Manager::GAMEPLAY
