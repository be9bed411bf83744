#pragma once
// The fixed list of sorting layers, back to front. Drawing and hit testing order by layer, then by
// order within the layer. An unknown name sorts as "Default" (with one warning per name).
#include <string_view>

namespace engine {

// "Background" < "Default" < "Character" < "UI" < "Effect" < "Tutorial" < "Popup" < "Overlay"
int sortingLayerIndex(std::string_view name);
int sortingLayerCount();
std::string_view sortingLayerName(int index);

}  // namespace engine
