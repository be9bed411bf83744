#pragma once
// What the simulated ad network draws: the full-screen advert panel and the banner strip, each on
// its own persistent root canvas on the top sorting layer, so a scene load under an open advert
// leaves it in place.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace engine::ads {

class FullScreenAd;
class BannerView;

// Drives a full-screen advert's close button and count-down on the real clock.
class AdScreen : public Component {
public:
    std::weak_ptr<FullScreenAd> ad;
    bool rewarded = false;
    double shownAt = 0;
    double closeDelay = 5;
    double rewardSeconds = 10;
    Ref<GameObject> closeButton;
    Ref<Text> countdown;

    void onUpdate() override;
    bool closable() const;

private:
    bool rewardDone_ = false;
    int shownCount_ = -1;
};

GameObject* buildFullScreen(const std::shared_ptr<FullScreenAd>& ad, double closeDelay, double rewardSeconds);
GameObject* buildBannerStrip(const std::shared_ptr<BannerView>& view);

}  // namespace engine::ads
