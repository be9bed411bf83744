/*
 * Maps layer names to indices in the application's list and back. Names that are empty or not
 * found resolve to the default layer.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
int find(const AppDescription& app, std::string_view name) {
    for (size_t i = 0; i < app.sortingLayers.size(); ++i)
        if (app.sortingLayers[i] == name) return int(i);
    return -1;
}
// If the default name is itself not in the list, find() gives -1 and this raises it to layer 0.
int defaultIndex(const AppDescription& app) { return std::max(0, find(app, app.defaultSortingLayer)); }
}  // namespace

int sortingLayerIndex(std::string_view name) {
    const AppDescription& app = Application::description();
    if (name.empty()) return defaultIndex(app);
    if (int i = find(app, name); i >= 0) return i;
    // The set of reported names is shared by all callers, so the lock guards it; known names
    // return before reaching it.
    static std::mutex m;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(m);
    if (warned.insert(std::string(name)).second)
        Log::warning("Unknown sorting layer '" + std::string(name) + "': drawn as " + app.defaultSortingLayer);
    return defaultIndex(app);
}

// At least 1, so index 0 from defaultIndex() stays below the count even with an empty list.
int sortingLayerCount() { return std::max(1, int(Application::description().sortingLayers.size())); }

std::string_view sortingLayerName(int index) {
    const AppDescription& app = Application::description();
    if (index < 0 || index >= int(app.sortingLayers.size())) return app.defaultSortingLayer;
    return app.sortingLayers[size_t(index)];
}

}  // namespace engine
