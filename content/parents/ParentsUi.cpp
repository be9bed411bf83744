/*
 * Builds the text labels, overlay canvases and corner button that the parents' screens are
 * assembled from. Each function creates its object under the given parent, configures it and
 * returns it, keeping no state of its own. The corner button also joins a hold ring to the
 * component that handles the press.
 */
#include "content/parents/ParentsUi.h"

#include "engine/ui/Canvas.h"

namespace content::parents {

using namespace engine;

Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
            Color color, TextAlign align) {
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

#include "src/parents/ParentsButton.h"

namespace content::parents {

GameObject* parentsButton(GameObject* canvas) {
    Image* img = kit::image(canvas, "Parents", "art/parents/btn_parents.svg", {0, 0}, {110, 110}, true);
    GameObject* g = img->gameObject();
    // The anchors go to the top-left corner first, because the position set next is measured from
    // them: 80 units right and 80 down.
    g->rectTransform()->setAnchors({0, 1}, {0, 1});
    g->rectTransform()->setAnchoredPosition({80, -80});
    img->setAlpha(0.8f);
    auto* b = g->addComponent<Game::Scripts::Parents::ParentsButton>();
    Image* ring = kit::image(g, "Ring", "art/parents/hold_ring.svg", {0, 0}, {110, 110});
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->setFillAmount(0);
    // The ring starts both empty and disabled, so nothing shows around the button until
    // ParentsButton, which receives it below, turns it on.
    ring->setEnabled(false);
    b->_ring = ring;
    return g;
}

}  // namespace content::parents
