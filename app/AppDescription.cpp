#include "app/AppDescription.h"

namespace zubby {

engine::AppDescription appDescription(const InstallLayout* layout) {
    engine::AppDescription d;
    d.identifier = "zubby.pebbleton.kids.learning.games";
    d.name = "Zubby";
    d.version = "1.0.0";
    d.dataFolderName = "zubby";
    d.sortingLayers = {"Background", "Default", "Character", "UI", "Effect", "Tutorial", "Popup", "Overlay"};
    d.defaultSortingLayer = "Default";
    // The build and source trees lay the development settings (the simulated ad network, the
    // development house-ad server) over the shipped ones; an installed game has only the shipped.
    d.installed = layout && layout->installed;
    // The simulated network's adverts sit above every game canvas and below the parental gate
    // (order 1000 on the same layer), which a click on an advert opens.
    d.advertLayer = "Overlay";
    d.fullScreenAdvertOrder = 900;
    d.bannerAdvertOrder = 800;
    // DejaVu Sans Bold from fonts-dejavu-core: a round, heavy face that reads well for children.
    d.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (layout) {
        d.resourceRoots = {layout->resources()};
        if (!layout->installed) d.resourceRoots.insert(d.resourceRoots.begin(), layout->devResources());
        d.assetRoots = {layout->assets()};
        d.contentRoots = {layout->content()};
    } else {
        const std::string source = ZUBBY_SOURCE_DIR;
        d.resourceRoots = {source + "/dev-resources", source + "/resources"};
        d.assetRoots = {source + "/assets"};
        d.contentRoots = {source + "/content"};
    }
    return d;
}

engine::RuntimeOptions runtimeOptions(const InstallLayout* layout) {
    engine::RuntimeOptions o;
    o.app = appDescription(layout);
    return o;
}

}  // namespace zubby
