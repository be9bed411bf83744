/*
 * Mirrors the follower's progress events in a text, from start until this component is destroyed.
 */
#include "content/dev/demos/DragFollowPathDemo.h"

#include <cstdio>

#include "engine/core/Input.h"

namespace JRB::ActionLib {

std::string DragFollowPathDemo::ProgressText(float progress) {
    char buf[48];
    // Six significant digits hide float noise: 0.4f gives about 40.0000006, printed as 40.
    std::snprintf(buf, sizeof buf, "Progress: %g%%", double(progress) * 100.0);
    return buf;
}

void DragFollowPathDemo::onStart() {
    if (!dragFollowPath) return;
    engine::Ref<engine::Text> t = text;
    // Added before Init, so progress raised during it is shown too; the id is kept for onDestroy.
    _listener = dragFollowPath->OnProgress.addListener([t](float p) {
        if (t) t->setText(ProgressText(p));
    });
    dragFollowPath->Init();
    if (text) text->setText(ProgressText(dragFollowPath->Progress()));
}

void DragFollowPathDemo::onUpdate() {
    if (!engine::Input::getKeyDown('r') || !dragFollowPath) return;
    dragFollowPath->Reset();
    if (text) text->setText(ProgressText(0));
}

void DragFollowPathDemo::onDestroy() {
    if (dragFollowPath && _listener) dragFollowPath->OnProgress.removeListener(_listener);
}

}  // namespace JRB::ActionLib
