// The authored house-advert screens: each template carries what its component expects, and keeps
// the children's layout rules: every control at least 96 reference pixels each way, none in the
// bottom 8% of the screen (below y = 86 of 1080), and the portrait ones inside a 9:16 screen.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenSpace.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/RewardInterstitialPopup.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/ads/house/VideoRewardAdsFormat.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace JRB::Ads;
using namespace JRB::Ads::Format;

namespace {

// Switches on the object and its whole subtree, so that controls which start hidden are laid out
// and measured as well.
void activateAll(engine::GameObject* g) {
    g->setActive(true);
    for (auto& c : g->children()) activateAll(c.get());
}

TEST(HouseAdTemplatesTest, EveryScreenIsCompleteAndKeepsTheLayoutRules) {
    struct Case {
        const char* name;
        std::function<bool(engine::GameObject*)> complete;
    };
    // The && chain stops at the first null, so a missing component or reference gives false
    // instead of a crash. The last term asks that the banner picture be a button itself, not
    // merely contain one.
    auto inter = [](engine::GameObject* g) {
        auto* f = g->getComponent<InterstitialsAdsFormat>();
        return f && f->bannerImage && f->downloadBtn && f->closeBtn && f->closeText && f->closeTimeText &&
               f->checkMarkCloseObj && f->iconImage && f->nameText &&
               f->bannerImage->gameObject()->getComponent<engine::Button>();
    };
    // The popup pointer is tested before its two buttons are asked for, and the object that plays
    // the video has to carry a button of its own.
    auto video = [](engine::GameObject* g) {
        auto* f = g->getComponent<VideoRewardAdsFormat>();
        return f && f->bannerVideo_KeepRatio && f->bannerVideo_VideoPlayer && f->bannerImage_KeepRatio &&
               f->bannerImage_Image && f->downloadBtn && f->closeBtn && f->close_Cover && f->close_RemainText &&
               f->close_RewardText && f->close_XIcon && f->stopAdsPopup && f->stopAdsPopup->ResumeBtn() &&
               f->stopAdsPopup->StopBtn() && f->iconImage && f->nameText &&
               f->bannerVideo_VideoPlayer->gameObject()->getComponent<engine::Button>();
    };
    auto popup = [](engine::GameObject* g) {
        auto* p = g->getComponent<RewardInterstitialPopup>();
        return p && p->_blockArea && p->_dialog && p->_closeBtn && p->_runAdsBtn && p->_runAdsText && p->_bannerTrans;
    };
    const Case cases[] = {
        {VeyAdsManager::InterLandscape, inter},         {VeyAdsManager::InterPortrait, inter},
        {VeyAdsManager::VideoLandscape, video},         {VeyAdsManager::VideoPortrait, video},
        {RewardInterstitialPopup::TemplateName, popup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each template gets its own runtime and canvas, so no object of the previous screen can
        // end up in the measurements.
        testing_support::TestRuntime t("houseads-templates");
        engine::Registrations::runAll(t.runtime);
        testing_support::makeCanvas();
        engine::GameObject* g = t.runtime.templates().instantiate(c.name);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(c.complete(g));
        activateAll(g);
        // One frame passes between activation and measuring, so the rectangles are read after the
        // newly shown parts have had an update.
        t.frames(1);
        std::vector<engine::Button*> buttons;
        g->getComponentsInChildren(buttons, true);
        // Without this a template in which no buttons are found would pass, because the loop below
        // would have nothing to check.
        EXPECT_GE(buttons.size(), 2u);
        for (engine::Button* b : buttons) {
            // The rectangle is in reference pixels with y growing upwards, so r.y is the button's
            // lower edge. The limit of 86 is 8% of 1080, 86.4, rounded down.
            engine::Rect r = engine::ui::screenRect(*b->rectTransform());
            EXPECT_GE(r.width, 96.0f) << b->gameObject()->path();
            EXPECT_GE(r.height, 96.0f) << b->gameObject()->path();
            EXPECT_GE(r.y, 86.0f) << b->gameObject()->path();
            EXPECT_LE(r.y + r.height, 1080.0f) << b->gameObject()->path();
            // The narrower width rule is chosen by the lower-case word "portrait" in the
            // template's name; a template named without it is not checked for width.
            if (std::string(c.name).find("portrait") != std::string::npos) {
                // A 9:16 screen's canvas is 1080 x 9 / 16 = 607.5 wide, centred.
                EXPECT_GE(r.x, 960.0f - 303.75f) << b->gameObject()->path();
                // With the edge above, this keeps a button between x = 656.25 and x = 1263.75.
                EXPECT_LE(r.x + r.width, 960.0f + 303.75f) << b->gameObject()->path();
            }
        }
    }
}

}  // namespace
