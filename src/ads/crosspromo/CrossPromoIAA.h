#pragma once
// A self-contained full-screen cross-promotion unit that needs no server: made on first use from
// the template "IAA CrossPromo Canvas", kept across scene loads, with an interstitial screen and a
// rewarded-video screen. Nothing in the game calls it today; any caller may.
#include <functional>

#include "engine/core/Component.h"
#include "src/ads/crosspromo/Interstitials.h"
#include "src/ads/crosspromo/RewardedVideo.h"
#include "src/frame/flow/Singleton.h"

namespace JRB::CrossPromoIAA {

class CrossPromoIAA : public Game::SceneSingleton<CrossPromoIAA> {
public:
    static constexpr const char* kTemplateName = "IAA CrossPromo Canvas";

    static CrossPromoIAA* Instance();
    // Screen shape by the camera's width / height: 2 and over long, 1.7 up to 2 normal, below tablet.
    static CurrentResolution Classify(float aspect);

    CurrentResolution currentResolution = CurrentResolution::NormalScreen;
    engine::Ref<Interstitials> interstitials;
    engine::Ref<RewardedVideo> rewardedVideo;
    std::function<void()> onRewardClose, onInterSuccess;  // kept for callers; not used here

    void ShowIntertitials(std::function<void()> onInterSuccess_);
    void ShowRewardedVideo(std::function<void()> onRewardedClose_);

    void OnRegistered() override;
};

}  // namespace JRB::CrossPromoIAA
