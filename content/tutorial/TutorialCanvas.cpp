// The "Tutorial Canvas" template: a canvas drawn above the game with the hand pointer. The pointer
// root is the pointed spot; the hand's pivot is its fingertip, so at anchored position (0, 0) the
// fingertip touches the spot and at the rest offset it hovers below and to the right.
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/interaction/TutorialManager.h"

namespace {

using namespace engine;

GameObject* buildTutorialCanvas(GameObject* staging) {
    GameObject* root = GameObject::createUI(JRB::Tutorial::TutorialManager::kTemplateName, staging);
    root->addComponent<Canvas>();
    auto* tm = root->addComponent<JRB::Tutorial::TutorialManager>();
    tm->sortingLayer = "Tutorial";
    tm->orderInLayer = 10;

    GameObject* pointer = GameObject::createUI("Pointer", root);
    pointer->rectTransform()->setSize({10, 10});
    GameObject* hand = GameObject::createUI("Hand", pointer);
    auto* img = hand->addComponent<Image>();
    img->setSprite(Sprite::load("art/tutorial/hand.svg"));
    img->raycastTarget = false;  // the hand never takes the child's taps
    hand->rectTransform()->setSize({200, 220});
    hand->rectTransform()->setPivot({62.0f / 200.0f, 1.0f - 8.0f / 220.0f});  // the fingertip
    hand->rectTransform()->setAnchoredPosition(tm->vt);
    pointer->setActive(false);

    tm->pointerTrans = pointer->rectTransform();
    tm->imageTrans = hand->rectTransform();
    return root;
}

void registerTutorialCanvas(Runtime& rt) {
    rt.templates().define(JRB::Tutorial::TutorialManager::kTemplateName, buildTutorialCanvas);
}

}  // namespace

ENGINE_REGISTER(registerTutorialCanvas);
