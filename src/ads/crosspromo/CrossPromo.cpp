#include "src/ads/crosspromo/CrossPromo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/ads/crosspromo/ItemCrossPromo.h"

namespace JRB::Ads::CrossPromo {

void CrossPromo::onStart() {
    if (!content) return;
    const engine::Transform& list = content->transform();
    const size_t children = size_t(list.childCount());
    // Icons and children are matched by index; a list shorter than the other leaves the rest alone.
    const size_t n = std::min(children, icons.size());
    if (children != icons.size())
        engine::Log::warning("CrossPromo: " + std::to_string(children) + " items but " + std::to_string(icons.size()) +
                             " icons; filling " + std::to_string(n));
    for (size_t i = 0; i < n; ++i)
        if (auto* item = list.child(int(i))->gameObject()->getComponent<ItemCrossPromo>()) item->InitItem(icons[i]);
}

}  // namespace JRB::Ads::CrossPromo
