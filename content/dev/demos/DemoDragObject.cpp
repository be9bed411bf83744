/*
 * Initialises whichever of its two drag objects are assigned, at start.
 */
#include "content/dev/demos/DemoDragObject.h"

namespace JRB::ActionLib {

void DemoDragObject::onStart() {
    if (dragObject1) dragObject1->Init();
    if (dragObject2) dragObject2->Init();
}

}  // namespace JRB::ActionLib
