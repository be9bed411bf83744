/*
 * Shows one interstitial by a random choice between a still picture and the video, then leaves the
 * freeze, the fill and the closing to CrossPromoScreen. Each show first resets the shared views,
 * so that nothing from the last one remains, then puts the caller's callback on OnAdClosed and
 * picks content for the given screen shape.
 */
#include "src/ads/crosspromo/Interstitials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace JRB::CrossPromoIAA {

using namespace engine;

void Interstitials::onCreate() {
    CrossPromoScreen::onCreate();
    OnAdDidRecordImpression.addListener(this, [this] { PauseSounds(); });
    OnAdClosed.addListener(this, [this] { ResumeSounds(); });
}

const char* Interstitials::EventName(int which) const {
    static const char* names[] = {"Show_Inter_Pebbleton", "Click_Inter_Pebbleton", "Close_Inter_Pebbleton"};
    return names[which];
}

void Interstitials::ResetDefault() {
    if (fillCloseButton) fillCloseButton->setFillAmount(0);
    // CloseFill() sets this back to true once the fill completes.
    if (buttonClose) buttonClose->interactable = false;
    if (videoImage) videoImage->gameObject()->setActive(false);
    for (auto& img : AspectImages)
        if (img) img->gameObject()->setActive(false);
}

void Interstitials::ShowIntertitials(std::function<void()> onInterSuccess_, CurrentResolution currentResolution_) {
    PauseSounds();
    ResetDefault();
    const float r = Random::range(0.0f, 1.0f);
    // The caller's callback takes the place of the handlers set up at creation.
    OnAdClosed.removeAllListeners();
    if (onInterSuccess_) OnAdClosed.addListener(std::move(onInterSuccess_));
    // A draw of 0.45 asks for a picture, one of 0.8 for the video.
    imageInter = r <= kPictureShare;
    currentResolution = currentResolution_;
    const size_t shape = size_t(currentResolution);

    bool pictureShown = false;
    // The shape indexes both lists, so each must reach that far, with an image view and at least
    // one picture; otherwise the video takes over.
    if (imageInter && shape < AspectImages.size() && shape < configInterstitials.size() && AspectImages[shape] &&
        !configInterstitials[shape].Pictures.empty()) {
        const auto& pictures = configInterstitials[shape].Pictures;
        AspectImages[shape]->setSprite(pictures[size_t(Random::range(0, int(pictures.size())))]);
        AspectImages[shape]->gameObject()->setActive(true);
        pictureShown = true;
    }
    if (!pictureShown && videoImage) {
        // Corrects the flag when a picture was drawn but could not be shown.
        imageInter = false;
        videoImage->gameObject()->setActive(true);
        PrepareVideo(currentResolution, true);
    }
    BeginShow();
}

}  // namespace JRB::CrossPromoIAA
