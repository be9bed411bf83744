#pragma once
// A clickable control. It takes hits through a graphic on the same object (or a child); a click
// reaches onClick only while the button is interactable and every canvas group above it is too.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerClickHandler {
public:
    Multicast<> onClick;
    bool interactable = true;
    Graphic* targetGraphic() const;

    bool isInteractable() const;
    void onPointerClick(PointerEventData& data) override;
    // Clicks as a pointer would (autoplay shortcut, keyboard), with the same interactable test.
    void press();
};

}  // namespace engine
