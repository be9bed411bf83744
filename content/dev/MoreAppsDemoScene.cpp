// "MoreAppsDemo": the grown-ups' "More apps from us" page on the menu's backdrop, opened without the
// parental gate so it can be looked at in headless screenshots (the real page is reached from the
// parents' panel, behind the gate). The ads facade is created as at start-up, so the page shows the
// development server's adverts once they are downloaded, and the defaults before.
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/ads/AdsManager.h"
#include "src/parents/ParentsPanel.h"

namespace content::dev {

using namespace engine;

namespace {

// As the start-up scene's Bootstrap: the facade is made once the scene runs.
class MoreAppsDemo : public Component {
public:
    void onStart() override {
        JRB::Ads::AdsManager::Instance();
        Runtime::current().templates().instantiate(Game::Scripts::Parents::ParentsPanel::kMoreAppsTemplateName,
                                                   gameObject());
    }
};

void build(Scene&) {
    kit::camera();
    GameObject* canvas = kit::canvas();
    kit::fullScreenImage(canvas, "Home", "art/ui/home1.svg");
    canvas->addComponent<MoreAppsDemo>();
}

void registerScene(Runtime& rt) { rt.scenes().registerScene("MoreAppsDemo", build); }

}  // namespace

}  // namespace content::dev

ENGINE_REGISTER(content::dev::registerScene);
