#pragma once
// The video advert's "stop watching?" box: resume or stop (and lose the reward).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace JRB::Ads::Format {

class StopRewardAdsPopup : public engine::Component {
public:
    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> stopBtn;

    engine::Button* ResumeBtn() const { return resumeBtn.get(); }
    engine::Button* StopBtn() const { return stopBtn.get(); }
    void OpenPopup() { gameObject()->setActive(true); }
    void ClosePopUp() { gameObject()->setActive(false); }
};

}  // namespace JRB::Ads::Format
