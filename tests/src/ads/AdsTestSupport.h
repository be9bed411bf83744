/*
 * Sets up the ads code so that each test decides what the network and the house side have and when
 * a house advert ends. The fixture installs its factory on construction, before start() fetches
 * the manager, so that a FakeHouse is built when a house source is asked for; until then ads and
 * house are null. Tests then let time pass with run() and read the outcome from the callbacks and
 * the captured log.
 */
#pragma once
// A headless runtime with the ads facade on the simulated network, and a house side that can be
// told to have adverts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "src/ads/AdsAdmob.h"
#include "src/ads/AdsManager.h"
#include "src/ads/house/VeyAdsManager.h"
#include "support/TestRuntime.h"

namespace ads_test {

class FakeHouse : public JRB::Ads::VeyAdsManager {
public:
    bool fromServer = false, defaultAd = false, canShow = true;
    int shows = 0;
    // A shown advert stays open until the test calls what is kept here. There is one slot per
    // kind, so a second show replaces the callback of the first.
    std::function<void(bool)> pendingInter;
    std::function<void()> pendingSuccess, pendingClosed;

    void setAdCount(int n) { adsStats.ad_count = n; }
    void Setup() override {}  // no server, no downloads: the test says what the house side has
    bool IsDefaultAssetsAble() const override { return defaultAd; }
    bool HasAdsFromServer() const override { return fromServer; }
    bool ShowInterstitial(std::function<void(bool)> done) override {
        // A refusal is told twice, by done(false) and by the return value, and done runs before
        // this returns.
        if (!canShow || !(fromServer || defaultAd)) {
            if (done) done(false);
            return false;
        }
        ++shows;
        pendingInter = std::move(done);
        return true;
    }
    bool ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed) override {
        if (!canShow || !(fromServer || defaultAd)) {
            // A refused reward video reports closed but never success, so no reward is given.
            if (onClosed) onClosed();
            return false;
        }
        ++shows;
        pendingSuccess = std::move(onSuccess);
        pendingClosed = std::move(onClosed);
        return true;
    }
};

struct AdsFixture : ::testing::Test {
    testing_support::TestRuntime t{"ads"};
    engine::LogCapture log;
    engine::ads::AdNetwork& net = engine::ads::AdNetwork::get();
    JRB::Ads::AdsManager* ads = nullptr;
    FakeHouse* house = nullptr;

    AdsFixture() {
        for (auto f : {engine::ads::AdFormat::Banner, engine::ads::AdFormat::Interstitial,
                       engine::ads::AdFormat::Rewarded, engine::ads::AdFormat::AppOpen})
            net.behaviour(f) = engine::ads::FormatBehaviour{0.1};
        // Captures this, so it must not outlive the fixture; the destructor clears it.
        JRB::Ads::AdsManager::houseSourceFactory = [this](engine::GameObject* g) {
            house = g->addComponent<FakeHouse>();
            return house;
        };
    }
    ~AdsFixture() override {
        // Both are static and would otherwise reach into the next test, the factory with a pointer
        // to a dead fixture.
        JRB::Ads::AdsManager::houseSourceFactory = nullptr;
        JRB::Ads::AdsAdmob::UseIosConfig = false;
    }
    engine::ads::FormatBehaviour& inter() { return net.behaviour(engine::ads::AdFormat::Interstitial); }
    engine::ads::FormatBehaviour& rewarded() { return net.behaviour(engine::ads::AdFormat::Rewarded); }
    engine::ads::FormatBehaviour& banner() { return net.behaviour(engine::ads::AdFormat::Banner); }
    JRB::Ads::AdsManager* start() {
        ads = JRB::Ads::AdsManager::Instance();
        return ads;
    }
    // Needs start() first, as ads is null before it.
    JRB::Ads::AdsAdmob& admob() { return *ads->AdmobControl(); }
    // Real seconds in frames of 0.1 s (the engine's longest frame).
    void run(double seconds) { t.runtime.advance(seconds, 0.1); }
    // Presses the advert's close button once it has appeared.
    bool closeAdvert() {
        run(5.1);
        engine::GameObject* close = net.closeButtonShown();
        if (!close) return false;
        close->getComponent<engine::Button>()->press();
        // Two frames of 0.1 s for the close to take effect.
        run(0.2);
        return true;
    }
    // The delays of "... after Ns, retry=R" lines for a format's title, in order.
    std::vector<int> delays(const std::string& title) const {
        std::vector<int> out;
        const std::string tag = "[Ads.Admob." + title + "] ";
        for (const auto& l : log.lines()) {
            if (l.text.rfind(tag, 0) != 0) continue;
            auto at = l.text.find("after ");
            if (at == std::string::npos) continue;
            // Skips the 6 characters of the search text and reads digits up to the s, so "after
            // 4s, retry=2" gives 4. A line without a number there makes stoi throw.
            out.push_back(std::stoi(l.text.substr(at + 6)));
        }
        return out;
    }
};

}  // namespace ads_test
