/*
 * Writes a scene line and then walks the object tree depth first from each root, so a parent's
 * line comes before those of its children.
 */
#include "app/UiDump.h"

#include <cmath>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenSpace.h"

namespace zubby {

namespace {
void walk(engine::GameObject* g, std::ostringstream& out) {
    // Returning here drops the whole subtree, so children of an object about to be destroyed
    // aren't listed either.
    if (!g->activeInHierarchy() || g->destroyRequested()) return;
    if (const engine::RectTransform* rt = g->rectTransform()) {
        auto* graphic = g->getComponent<engine::Graphic>();
        bool raycast = graphic && graphic->enabled() && graphic->raycastTarget;
        engine::Rect r = engine::ui::screenRect(*rt);
        out << "ui " << g->path() << " name=" << g->name() << " raycast=" << (raycast ? 1 : 0)
            << " rect=" << std::lround(r.x) << "," << std::lround(r.y) << "," << std::lround(r.width) << ","
            << std::lround(r.height) << "\n";
    }
    // Runs for objects without a rectangle too, since UI objects may sit below them.
    for (int i = 0; i < g->childCount(); ++i) walk(g->child(i), out);
}
}  // namespace

std::string dumpUi(const std::string& levelKey) {
    std::ostringstream out;
    auto& scenes = engine::Runtime::current().scenes();
    // The "-" keeps the number of fields fixed when there is no level key.
    out << "scene " << scenes.activeSceneName() << " level " << (levelKey.empty() ? "-" : levelKey) << "\n";
    scenes.forEachRoot([&](engine::GameObject* root) { walk(root, out); });
    return out.str();
}

}  // namespace zubby
