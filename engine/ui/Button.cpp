/*
 * Pointer clicks and direct calls meet in press(), which fires onClick only if the component is
 * active and enabled and both interactable tests pass.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Button::targetGraphic() const { return gameObject()->getComponent<Graphic>(); }

bool Button::isInteractable() const { return interactable && CanvasGroup::effectiveInteractable(gameObject()); }

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

}  // namespace engine
