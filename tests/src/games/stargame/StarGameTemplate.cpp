// The "StarGame" template: the star in the middle of the screen, three turns a round.
#include "StarGameManager.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;
namespace kit = content::kit;

GameObject* buildStarGame(GameObject* staging) {
    GameObject* root = GameObject::createUI("StarGame", staging);
    // Anchors at both corners with no size delta stretch the root over its parent.
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    auto* gm = root->addComponent<stargame::StarGameManager>();
    // The handler looks the manager up at tap time instead of keeping gm, so a tap with no manager
    // does nothing.
    gm->_star = kit::button(root, "Star", "art/ui/btn_play.svg", {0, 0}, {300, 300}, [] {
        if (auto* m = stargame::StarGameManager::Instance()) m->Tap();
    });
    return root;
}

void registerStarGame(Runtime& rt) {
    // The template name and the key below must equal those in the game's table row.
    rt.templates().define("StarGame", buildStarGame);
    kit::setGameTurns("STARGAME", 3);
}

}  // namespace

ENGINE_REGISTER(registerStarGame);
