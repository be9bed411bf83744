#pragma once
// One icon of the authored list of the studio's apps: a tap (behind the parental gate) starts the
// app when it is installed and opens its store page otherwise.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace JRB::Ads::CrossPromo {

class ItemCrossPromo : public engine::Component {
public:
    static constexpr const char* PlayStoreUrl = "https://play.google.com/store/apps/details?id={0}";

    engine::Ref<engine::Button> buttonIcon;
    engine::Ref<engine::Image> icon;
    std::string packageName;

    // Shows the picture, takes the package id from its asset name, and makes the button open it.
    void InitItem(const std::shared_ptr<engine::Sprite>& img);
    void OnIconClick();
};

}  // namespace JRB::Ads::CrossPromo
