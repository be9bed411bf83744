#pragma once
// Sorting layers, back to front, as the application describes them (AppDescription). Drawing and
// hit testing order by layer, then by order within the layer. An empty name sorts as the default
// layer; an unknown one too, with one warning per name.
#include <string_view>

namespace engine {

int sortingLayerIndex(std::string_view name);
int sortingLayerCount();
std::string_view sortingLayerName(int index);

}  // namespace engine
