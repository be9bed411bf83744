#include "engine/ui/SortingLayers.h"

#include <array>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 8> kLayers{"Background", "Default",  "Character", "UI",
                                                  "Effect",     "Tutorial", "Popup",     "Overlay"};
constexpr int kDefault = 1;
}  // namespace

int sortingLayerIndex(std::string_view name) {
    if (name.empty()) return kDefault;
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return int(i);
    static std::mutex m;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(m);
    if (warned.insert(std::string(name)).second)
        Log::warning("Unknown sorting layer '" + std::string(name) + "': drawn as Default");
    return kDefault;
}

int sortingLayerCount() { return int(kLayers.size()); }

std::string_view sortingLayerName(int index) {
    if (index < 0 || index >= int(kLayers.size())) return kLayers[kDefault];
    return kLayers[size_t(index)];
}

}  // namespace engine
