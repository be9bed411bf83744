#pragma once
// Makes the image on the same object ignore pointer hits on its transparent parts (alpha < 0.1).
#include "engine/core/Component.h"

namespace JRB::Common {

class AlphaHit : public engine::Component {
public:
    static constexpr float kThreshold = 0.1f;
    void onCreate() override;
};

}  // namespace JRB::Common
