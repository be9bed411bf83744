#pragma once
// Creates the ads facade when its scene starts and keeps it under its own persistent object.
#include "engine/core/Component.h"

namespace JRB::Ads {

class Bootstrap : public engine::Component {
public:
    void onCreate() override;
};

}  // namespace JRB::Ads
