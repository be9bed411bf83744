#pragma once
// The pictures of the cross-promotion interstitial for one screen shape.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace JRB::CrossPromoIAA {

struct ConfigInterstitials {
    std::string ScreenAspectRatio;  // a label for authors, e.g. "16:9"
    std::vector<std::shared_ptr<engine::Sprite>> Pictures;
};

}  // namespace JRB::CrossPromoIAA
