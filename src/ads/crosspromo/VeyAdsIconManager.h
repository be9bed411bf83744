#pragma once
// A row of up to three icons of the studio's other apps: the house-ad manager's server adverts
// once one is downloaded, the authored default icons until then. The row switches once, when the
// house-ad manager raises its update.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "src/ads/crosspromo/ItemIconCrossPromo.h"

namespace JRB::Ads::CrossPromo {

class VeyAdsIconManager : public engine::Component {
public:
    static constexpr int kMaxIcons = 3;

    std::string itemPre;  // template name of the icon to copy
    engine::Ref<engine::GameObject> contentIcons;
    std::vector<std::shared_ptr<engine::Sprite>> defaultIcons;
    std::vector<std::string> defaultLink;
    std::vector<engine::Ref<ItemIconCrossPromo>> itemIcons;

    void InitListIcons();
    void LoadDefault();
    void Clear();

    void onStart() override;

private:
    engine::Routine FillFromServer();
    ItemIconCrossPromo* AddIcon(const std::shared_ptr<engine::Sprite>& icon, const std::string& url,
                                const std::string& name = "", const std::string& about = "");
};

}  // namespace JRB::Ads::CrossPromo
