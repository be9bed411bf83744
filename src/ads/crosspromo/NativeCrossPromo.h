#pragma once
// One picture of a house advert: the banner of the first advert of the server's list, with a tap
// (behind the parental gate) opening its store address.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace JRB::Ads::CrossPromo {

class NativeCrossPromo : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    std::string url;
    std::string name, about;  // of the advert shown, for a caption beside the picture

    void InitNativeAds();
    void OnClickIcon();

    void onStart() override;
    void onEnable() override;
};

}  // namespace JRB::Ads::CrossPromo
