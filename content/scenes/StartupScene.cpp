// "Startup": the first scene. Start-up set-up runs here, then the main menu loads.
#include "content/kit/Kit.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/ads/Bootstrap.h"
#include "src/frame/startup/FirstSceneInit.h"

namespace content::scenes {

using namespace engine;

namespace {

void build(Scene&) {
    kit::camera();
    GameObject* g = GameObject::create("FirstSceneInit");
    g->addComponent<JRB::Common::FirstSceneInit>()->nextScene = "Menu";
    // The ads facade exists from the start, so the first interstitial can be loaded in time.
    GameObject::create("Ads")->addComponent<JRB::Ads::Bootstrap>();
}

void registerStartup(Runtime& rt) { rt.scenes().registerScene("Startup", build); }

}  // namespace

ENGINE_REGISTER(registerStartup);

}  // namespace content::scenes
