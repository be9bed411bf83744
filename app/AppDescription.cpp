#include "app/AppDescription.h"

namespace zubby {

engine::AppDescription appDescription() {
    engine::AppDescription d;
    d.identifier = "zubby.pebbleton.kids.learning.games";
    d.name = "Zubby";
    d.version = "1.0.0";
    d.dataFolderName = "zubby";
    d.sortingLayers = {"Background", "Default", "Character", "UI", "Effect", "Tutorial", "Popup", "Overlay"};
    d.defaultSortingLayer = "Default";
    // The source tree for now; a packaged build adds the folders beside its executable here.
    d.resourceRoots = {std::string(ZUBBY_SOURCE_DIR) + "/resources"};
    d.assetRoots = {std::string(ZUBBY_SOURCE_DIR) + "/assets"};
    return d;
}

engine::RuntimeOptions runtimeOptions() {
    engine::RuntimeOptions o;
    o.app = appDescription();
    return o;
}

}  // namespace zubby
