#include "content/parents/ParentsUi.h"

#include "engine/ui/Canvas.h"

namespace content::parents {

using namespace engine;

Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
            float fontSize, Color color, TextAlign align) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setSize(size);
    g->rectTransform()->setAnchoredPosition(pos);
    auto* t = g->addComponent<Text>();
    t->raycastTarget = false;
    t->fontSize = fontSize;
    t->alignment = align;
    t->bold = true;
    t->setColor(color);
    t->setText(text);
    return t;
}

GameObject* overlayCanvas(GameObject* staging, const std::string& name, int order) {
    GameObject* root = GameObject::createUI(name, staging);
    auto* c = root->addComponent<Canvas>();
    c->sortingLayerName = "Overlay";
    c->sortingOrder = order;
    return root;
}

}  // namespace content::parents
