#pragma once
// One icon of the house-ad icon row: the advertised app's icon; a tap (behind the parental gate)
// opens its store address. Each time it is shown it counts an "icons_display".
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JRB::Ads::CrossPromo {

class ItemIconCrossPromo : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> caption;  // optional: the app's name under its icon
    engine::Ref<engine::Text> about;    // optional: one line about the app under its name
    std::string url;

    void InitializeItem(const std::shared_ptr<engine::Sprite>& icon_, const std::string& url_,
                        const std::string& name = "", const std::string& about_ = "");
    void OnClickIcon();

    void onStart() override;
    void onEnable() override;
};

}  // namespace JRB::Ads::CrossPromo
