#pragma once
// Base of the full-screen house-advert screens: freezes the game while the screen is up (a time
// freeze, every playing sound paused) and ends the freeze on close, so the scene under it runs at
// the scale it asks for then (a menu loaded under the advert at 1, a panel still open at 0);
// reports impressions and clicks, and opens the advertised app's store page.
//
// The store page opens only for an https address (or the store's own scheme), and only after the
// parental gate has passed; the click is counted then, not on the tap.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JRB::Ads::Format {

class AdsFormatBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> inforBtn;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;

    void TrackingShowAds(bool isInterAds, const std::string& showPos);
    void TrackingClickAds(bool isInterAds);
    // Opens `urlGame` with the platform's address opener.
    virtual void Callback_OpenStore();
    void PauseGame();
    void ResumeGame();
    engine::tween::TweenRef TweenChangeAlphaImage(engine::Graphic* image, float start, float to, float duration,
                                                  bool isUsingUnscaleTime);

    bool IsGamePaused() const { return _gamePaused; }

    // The house-advert screen on screen now (the most recently shown), or null. For players that
    // act from outside, such as the autoplay bot: wait while one is up, press its close button once
    // CloseButtonIfCloseable() gives one.
    static AdsFormatBase* Shown();
    // The close button when pressing it now closes the screen (with the reward, for the video).
    virtual engine::GameObject* CloseButtonIfCloseable() const { return nullptr; }

    void onEnable() override;
    void onDisable() override;
    const std::string& UrlGame() const { return urlGame; }

protected:
    // The screens' store button: the gate first, then the click is counted and the page opened.
    void OpenStoreBehindGate(bool isInterAds);

    float currentTimeScale = 1;  // the scale asked for when the screen came up (for the record)
    std::string urlGame;

private:
    bool _gamePaused = false;
    std::vector<engine::Ref<engine::AudioSource>> _pausedSources;
};

}  // namespace JRB::Ads::Format
