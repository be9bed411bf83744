#pragma once
// What the two full-screen cross-promotion screens share: the close button that unlocks after a
// fill of about five and a half seconds, the link that opens the promoted app (behind the parental
// gate), the game frozen and its sounds paused while the screen is up, and the three analytics
// events sent straight to the analytics service when the device has a network.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace JRB::CrossPromoIAA {

enum class CurrentResolution : int32_t { NormalScreen = 0, LongScreen = 1, TabletScreen = 2 };

class CrossPromoScreen : public engine::Component {
public:
    static constexpr const char* PlayStoreUrl = "https://play.google.com/store/apps/details?id={0}";
    static constexpr const char* IosUrl = "https://apps.apple.com/app/id0000000000";  // not used
    static constexpr float kFillDelay = 0.5f;    // real seconds before the fill starts
    static constexpr float kFillSeconds = 5.0f;  // then the close button unlocks

    engine::Multicast<> OnAdClicked, OnAdClosed, OnAdDidRecordImpression;
    engine::Ref<engine::Button> buttonClose, openLink;
    engine::Ref<engine::Image> fillCloseButton;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::string videoClipPhone, videoClipTablet;  // asset paths of the two videos
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::string packageName = "zubby.pebbleton.kids.learning.games";

    void CloseInterstitials();
    void OnOpenLink();
    void PauseSounds();
    void ResumeSounds();
    void OnAdRecordImpression();
    void OnAdClick();
    void OnAdClose();

    // State a test or bot may read.
    bool CanClose() const { return buttonClose && buttonClose->interactable; }
    float FillSeconds() const { return _fillT; }

    void onCreate() override;

protected:
    // Event names of this screen: impression, click, close.
    virtual const char* EventName(int which) const = 0;
    // Raises the impression, freezes the game and starts the close fill.
    void BeginShow();
    // Puts the clip of `shape` into the player and sizes the picture to the video when it is ready.
    void PrepareVideo(CurrentResolution shape, bool playWhenReady);
    void Hide();
    // Ends the freeze BeginShow took, leaving the scale the scene under asks for.
    void Thaw();

private:
    engine::Routine CloseFill();
    void Send(int which);
    float _fillT = 0;
    bool _frozen = false;
};

}  // namespace JRB::CrossPromoIAA
