#pragma once
// A count-down prompt ("Video starting in 5...") that runs a callback when it ends or when the
// child's grown-up presses run; closing it runs nothing. Made from the template
// "Reward inter popup" on first use. Nothing in the game opens it yet.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/toolkit/Timer.h"

namespace JRB::Ads::Format {

class RewardInterstitialPopup : public engine::Component {
public:
    static constexpr const char* TemplateName = "Reward inter popup";

    engine::Ref<engine::GameObject> _blockArea;
    engine::Ref<engine::GameObject> _dialog;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _runAdsBtn;
    engine::Ref<engine::Text> _runAdsText;
    engine::Ref<engine::GameObject> _bannerTrans;

    // Null (logged) when the template is missing.
    static RewardInterstitialPopup* Instance();

    void OpenDialog(std::function<void()> onShowAds, const std::string& bannerName);
    void Open(const std::string& bannerName);
    void Close();
    void Callback_OnClickCloseBtn();
    void Callback_OnClickRunAdsBtn();
    void Event_OnTimeChange(int time);

    void onDestroy() override;

private:
    void SetUp();
    std::function<void()> _onShowAds;
    std::unique_ptr<JRB::Common::Timer> timer;
};

}  // namespace JRB::Ads::Format
