// "Startup": the first scene. Start-up set-up runs here, then the main menu loads.
#include "content/kit/Kit.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/FirstSceneInit.h"

namespace content::scenes {

using namespace engine;

namespace {

void build(Scene&) {
    kit::camera();
    GameObject* g = GameObject::create("FirstSceneInit");
    g->addComponent<JRB::Common::FirstSceneInit>()->nextScene = "Menu";
}

void registerStartup(Runtime& rt) { rt.scenes().registerScene("Startup", build); }

}  // namespace

ENGINE_REGISTER(registerStartup);

}  // namespace content::scenes
