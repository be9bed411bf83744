/*
 * Runs adverts from settings to reward. Setup reads the settings, decides whether adverts are
 * possible here and, once the SDK has started, asks for the first loads. Banner, interstitial and
 * rewarded loads go through Request, which allows one pending request per format and first waits
 * out a delay from the retry table. The result handlers clear that pending flag and reset or raise
 * the retry counter, and closing a full-screen advert fetches the next. SDK handlers are queued,
 * so this shared state needs no lock. SyncBanner runs on each update and fits the banner to what
 * covers the screen.
 */
#include "src/ads/AdsAdmob.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/ads/AdsManager.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/analytics/GAManager.h"
#include "src/frame/connectivity/InternetManager.h"
#include "src/frame/flow/QuitConfirm.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"

namespace JRB::Ads {

using namespace engine::ads;

namespace {
constexpr const char* kBanner = "Banner";
constexpr const char* kInter = "Interstitial";
constexpr const char* kReward = "RewardedVideo";
const char* flag(bool b) { return b ? "True" : "False"; }
// %g drops trailing zeros: an amount of 10 logs as "10", where std::to_string would give
// "10.000000".
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

bool AdsAdmob::UseIosConfig = false;

void AdsAdmob::Log(const std::string& adType, const std::string& msg) const {
    if (config.enableLog) engine::Log::info("[Ads.Admob." + adType + "] " + msg);
}

// Written even with enableLog off, unlike Log.
void AdsAdmob::LogError(const std::string& adType, const std::string& msg) {
    engine::Log::error("[Ads.Admob." + adType + "] " + msg);
}

// The tests run from the plainest reason to the most specific, so the log names the one that
// applies. An empty name is an ordinary setting and logs as information; the other two refusals
// are warnings.
bool AdsAdmob::NetworkAvailable(const std::string& network, const std::string& asset) {
    if (network.empty()) {
        engine::Log::info("Ads: no ad network named in \"" + asset + "\": no network adverts");
        return false;
    }
    if (network != AdmobConfig::SimulatedNetwork) {
        engine::Log::warning("Ads: there is no ad network \"" + network + "\" on this platform: no network adverts");
        return false;
    }
    if (engine::Application::description().installed) {
        engine::Log::warning("Ads: the simulated ad network is a development tool; an installed game shows none");
        return false;
    }
    return true;
}

// When the asset cannot be loaded, _configured stays false: Request then returns at once and the
// Has methods answer false, so the game runs on without adverts.
void AdsAdmob::Setup() {
    const char* name = AdmobConfig::AssetName(UseIosConfig);
    auto loaded = engine::Resources::loadSettings<AdmobConfig>(name);
    if (!loaded) {
        engine::Log::error(std::string("Create <color=yellow>") + name + "</color> SO");
        return;
    }
    config = *loaded;
    // Has to follow the copy above, which overwrites the whole record, and come before any id is
    // read, since test ids depend on it.
    config.android = !UseIosConfig;
    // Set before the two block checks because ShowRewardVideo needs the difference: configured but
    // blocked grants the reward without an advert, while missing settings lead to onClosed.
    _configured = true;
    if (config.isBlockAds) return;
    if (!NetworkAvailable(config.network, name)) {
        config.SetIsBlockAds(true);  // every read answers "nothing loaded", nothing is ever shown
        return;
    }
    // With useTestID an enabled format always has an id, so there is nothing to check. A missing
    // id is reported but does not stop the setup.
    if (!config.useTestID) {
        if (config.useBannerAd && config.BannerID().empty())
            AdsManager::LogError(ConstValue::Banner, "slot id was not config!");
        if (config.useInterstitialAd && config.InterID().empty())
            AdsManager::LogError(ConstValue::Interstitial, "slot id was not config!");
        if (config.useRewardVideoAd && config.RewardVideoID().empty())
            AdsManager::LogError(ConstValue::RewardVideo, "slot id was not config!");
        if (config.useAOA && config.AOAID().empty())
            AdsManager::LogError(ConstValue::RewardInter, "slot id was not config!");
    }
    AdsManager::Log("",
                    "Start Initializing: appID = " + config.AppId() + ", useBanner=" + flag(config.useBannerAd) +
                        ", useInterstitial=" + flag(config.useInterstitialAd) +
                        ", useRewardVideo=" + flag(config.useRewardVideoAd),
                    config.enableLog);
    AdNetwork& sdk = AdNetwork::get();
    // A preschool game: every request is child-directed and under the age of consent, with the most
    // restrictive content rating, on every platform (not only on Android).
    RequestConfiguration rc;
    rc.tagForChildDirectedTreatment = true;
    rc.tagForUnderAgeOfConsent = true;
    rc.maxAdContentRating = MaxAdContentRating::G;
    // Handed over before initialize, so the child rules are in place before the first load goes
    // out.
    sdk.setRequestConfiguration(rc);
    // A tap on an advert would leave the app: only behind the parental gate.
    sdk.clickThroughGate = [](std::function<void()> leaveTheApp) {
        Game::Scripts::Parents::ParentalGate::RunIfAdult(std::move(leaveTheApp));
    };
    // The first loads wait for the SDK's answer. The banner is asked for here only with
    // autoShowBanner; otherwise the first ShowBanner does it. Request checks the rewarded and
    // interstitial switches itself, but LoadAppOpenAd does not go through it, so useAOA is tested
    // here.
    sdk.initialize(queued<const InitializationStatus&>([this](const InitializationStatus& status) {
        for (const auto& a : status.adapters)
            engine::Log::info("Adapter " + a.name + " is " + (a.ready ? "Ready" : "NotReady"));
        if (config.autoShowBanner) RequestBanner();
        RequestRewardVideo();
        RequestInterstitial();
        if (config.useAOA) LoadAppOpenAd();
    }));
    sdk.setIOSAppPauseOnBackground(true);
}

bool AdsAdmob::IsInternetAvailable() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// --- requests ---

void AdsAdmob::Request(const char* title, bool enabled, bool& requesting, int& retry, const char* text,
                       void (AdsAdmob::*load)()) {
    // A request already pending ends the call here. That is why callers such as HasInter may ask
    // again and again without piling up loads.
    if (!_configured || config.isBlockAds || !enabled || requesting) return;
    // Past the end of the table the last delay repeats: a counter of 14 becomes 13, which gives
    // 600 s. As retry is a reference, the format's own counter is held down too and cannot grow
    // without limit.
    if (retry >= kRetryCount) retry = kRetryCount - 1;
    int delay = retryTimes[retry];
    // Raised before the delay begins, so the waiting time counts as part of the request. The
    // result handler of the load lowers it, not this method; a load path that never reported back
    // would block its format for good.
    requesting = true;
    Log(title, std::string(text) + std::to_string(delay) + "s, retry=" + std::to_string(retry));
    std::string t = title;
    DelayCallback(float(delay), [this, t, load] {
        // Tested when the delay ends, since the connection may have changed during a wait of up to
        // 600 s.
        if (IsInternetAvailable()) {
            (this->*load)();
            return;
        }
        LogError(t, "Request: Waiting for internet...");
        engine::Runtime::current().routines().setAmbient(startRoutine(WaitInternetThen(t, load)));
    });
}

// Waits at least once before its first check, because the caller has just found no network. The
// pending flag stays up the whole time, so no second request starts, and the retry counter does
// not grow while offline. The title is taken by value, as a coroutine may outlive its caller's
// strings.
engine::Routine AdsAdmob::WaitInternetThen(std::string /*title*/, void (AdsAdmob::*load)()) {
    // A timer, not a check every frame: a window waiting for the network stays calm.
    do co_await engine::WaitSecondsRealtime(JRB::Common::InternetManager::kWaitCheckSeconds);
    while (!IsInternetAvailable());
    (this->*load)();
}

void AdsAdmob::RequestBanner() {
    Request(kBanner, config.useBannerAd, isRequestingBanner, retryBanner, "Will Request after ", &AdsAdmob::LoadBanner);
}

void AdsAdmob::RequestInterstitial() {
    Request(kInter, config.useInterstitialAd, isRequestingInter, retryInters, "Will Request after ",
            &AdsAdmob::LoadInterstitial);
}

void AdsAdmob::RequestRewardVideo() {
    Request(kReward, config.useRewardVideoAd, isRequestingRewardVideo, retryRewardItem, "Request after ",
            &AdsAdmob::LoadRewardVideo);
}

// --- banner ---

void AdsAdmob::LoadBanner() {
    Log(kBanner, "Request starting...");
    // The old view goes before its replacement is made. Results it still has on the way are
    // dropped by the pointer comparison in SubscribeBanner.
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_shared<BannerView>(config.BannerID(), ToAdSize(config.bannerSize),
                                              config.showBannerOnBottom ? AdPosition::Bottom : AdPosition::Top);
    // The handlers are attached before LoadAd, so even an immediate result finds them.
    SubscribeBanner(*bannerView);
    // A banner asked for while loading (waitToShowBanner) or shown before it loaded appears on load.
    if (isBannerShowing) bannerView->Show();
    bannerView->LoadAd(CreateAdRequest());
}

void AdsAdmob::SubscribeBanner(BannerView& view) {
    // Kept only to compare with the current view; the handlers never dereference it, as the view
    // may be gone by the time they run.
    BannerView* v = &view;
    view.OnBannerAdLoaded = queued<>([this, v] {
        if (bannerView.get() != v) return;  // an older view
        Log(kBanner, "OnAdLoaded.");
        isRequestingBanner = false;
        retryBanner = 0;
        if (config.autoShowBanner || waitToShowBanner) ShowBanner();
        SyncBanner();
    });
    view.OnBannerAdLoadFailed = queued<const AdError&>([this, v](const AdError& e) {
        if (bannerView.get() != v) return;
        LogError(kBanner, "OnAdFailedToLoad: " + e.message + ".");
        // Both steps come before RequestBanner: with the flag still up it would return at once,
        // and the raised counter picks the delay. A first failure takes the counter from 0 to 1, a
        // wait of 2 s.
        isRequestingBanner = false;
        ++retryBanner;
        RequestBanner();  // banners always retry
    });
    view.OnAdImpressionRecorded = queued<>([this] { Log(kBanner, "OnAdOpened..."); });
}

// isBannerShowing records that the game wants the banner, not that it can be seen; SyncBanner may
// hide the view while it is true. A view that is still loading is shown at once. With no view, the
// wish is kept in waitToShowBanner and the loaded handler calls back here.
void AdsAdmob::ShowBanner() {
    if (isBannerShowing) return;
    if (bannerView) {
        waitToShowBanner = false;
        isBannerShowing = true;
        bannerView->Show();
        Log(kBanner, "Show Start.");
    } else {
        waitToShowBanner = true;
        RequestBanner();
    }
    SyncBanner();
}

// The view is kept, so a later ShowBanner needs no new load.
void AdsAdmob::HideBanner() {
    if (!bannerView) return;
    waitToShowBanner = false;
    isBannerShowing = false;
    bannerView->Hide();
    SyncBanner();
}

// Drops the view, so the next ShowBanner has to request one. SyncBanner comes last: with no view
// the height is 0 and the scene gets its strip back.
void AdsAdmob::DestroyBanner() {
    if (!bannerView) return;
    waitToShowBanner = false;
    isBannerShowing = false;
    bannerView->Destroy();
    bannerView.reset();
    SyncBanner();
}

float AdsAdmob::BannerHeight() const { return bannerView ? bannerView->GetHeightInPixels() : 0; }

bool AdsAdmob::BannerVisible() const { return bannerView && bannerView->IsVisible() && bannerView->IsLoaded(); }

// The gate, the parents' panel and the quit question are polled, so this is where the banner
// reacts to them opening or closing.
void AdsAdmob::onUpdate() {
    SafeCallBack::onUpdate();
    SyncBanner();
}

void AdsAdmob::SyncBanner() {
    // Nothing full-screen shares the screen with a banner: an advert, the gate, the parents' panel,
    // the question before quitting.
    // The advert put up is followed, not the one held: a new one may load while it is still up.
    if (_shownAd && !_shownAd->IsOnScreen()) _shownAd.reset();
    const bool covered =
        _shownAd || JRB::Ads::Format::AdsFormatBase::Shown() || Game::Scripts::Parents::ParentalGate::IsOpen() ||
        Game::Scripts::Parents::ParentsPanel::IsOpen() || Game::Scripts::Manager::All::QuitConfirm::IsOpen();
    if (bannerView) {
        // isBannerShowing is left alone while something covers the screen, so the banner returns
        // by itself afterwards. Show and Hide are called only when the view differs from what is
        // wanted.
        const bool want = isBannerShowing && !covered;
        if (want && !bannerView->IsVisible()) bannerView->Show();
        if (!want && bannerView->IsVisible()) bannerView->Hide();
    }
    // The scene is laid out above (or below) the banner, never under it.
    const float height = BannerVisible() ? BannerHeight() : 0;
    // This runs on every update, so the screen is told only about a change. A covered banner
    // counts as height 0 and gives up its strip too.
    if (height == _reservedFor) return;
    _reservedFor = height;
    const bool bottom = !bannerView || bannerView->Position() == AdPosition::Bottom;
    // A bottom banner 90 pixels high passes (90, 0), a top one (0, 90). Without a view both are 0,
    // so the side assumed above does not matter.
    engine::Screen::setReservedEdges(bottom ? height : 0, bottom ? 0 : height);
}

// --- interstitial ---

void AdsAdmob::LoadInterstitial() {
    Log(kInter, "Request starting...");
    InterstitialAd::Load(config.InterID(), CreateAdRequest(),
                         queued<std::shared_ptr<InterstitialAd>, std::optional<AdError>>(
                             [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                                 OnInterLoaded(std::move(ad), std::move(e));
                             }));
}

void AdsAdmob::OnInterLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    if (error) {
        LogError(kInter, "OnAdFailedToLoad: " + error->message + ".");
        LoadFailed(isRequestingInter, retryInters, &AdsAdmob::RequestInterstitial);
        return;
    }
    if (!ad) {
        // Neither an advert nor an error: a failed load, or the format would never load again.
        Log(kInter, "Interstitial ad failed to load.");
        LoadFailed(isRequestingInter, retryInters, &AdsAdmob::RequestInterstitial);
        return;
    }
    Log(kInter, "Interstitial ad loaded.");
    // This may replace an advert that is still on screen, because the impression handler already
    // asks for the next one. _shownAd keeps the old one alive until it is gone.
    inter = ad;
    Log(kInter, "OnAdLoaded.");
    isRequestingInter = false;
    retryInters = 0;
    SubscribeInter(*ad);
}

// Shared by both full-screen formats that retry. The flag is lowered first, or the new request
// would return at once. A third failure in a row takes the counter from 2 to 3, a wait of 10 s.
// With requestOnLoadFailed off nothing is scheduled and the counter stays put; the next HasInter
// or HasRewardVideo asks again.
void AdsAdmob::LoadFailed(bool& requesting, int& retry, void (AdsAdmob::*request)()) {
    requesting = false;
    if (!config.requestOnLoadFailed) return;
    ++retry;
    (this->*request)();
}

void AdsAdmob::SubscribeInter(InterstitialAd& ad) {
    ad.OnAdFullScreenContentOpened = queued<>([this] {
        Log(kInter, "Interstitial ad opening.");
        Log(kInter, "OnAdOpened...");
        // The member is emptied before the call, so the callback runs at most once and one that
        // sets up another advert does not have its new value wiped.
        if (auto shown = std::exchange(_onShown, nullptr)) shown();
    });
    ad.OnAdImpressionRecorded = queued<>([this] {
        Log(kInter, "Interstitial ad recorded an impression.");
        // A network advert does not freeze the game, so it leaves the scene's own time scale.
        RequestInterstitial();
    });
    ad.OnAdClicked = queued<>([this] { Log(kInter, "Interstitial ad recorded a click."); });
    ad.OnAdFullScreenContentClosed = queued<>([this] {
        Log(kInter, "Interstitial ad closed.");
        Log(kInter, "OnAdClosed.");
        // Moved into a local copy first, so a new ShowInterstitial can store its own callback
        // without disturbing this one. The request below returns at once if the one made at the
        // impression is still pending.
        if (auto cb = std::exchange(onInterSuccess, nullptr)) SafeCallback([cb] { cb(true); });
        RequestInterstitial();
    });
    ad.OnAdFullScreenContentFailed = queued<const AdError&>([this](const AdError& e) {
        Log(kInter, "Interstitial ad failed to show with error: " + e.message);
        // The advert never opened. Left in place, the callback would run when some later advert
        // opens, as both formats share this member.
        _onShown = nullptr;
        // The caller hears that nothing was shown, and the next advert is fetched.
        if (auto cb = std::exchange(onInterSuccess, nullptr)) SafeCallback([cb] { cb(false); });
        RequestInterstitial();
    });
    ad.OnAdPaid = queued<const AdValue&>([this](const AdValue& v) {
        Log(kInter, std::string("Interstitial ad received a paid event.") + " (currency: " + v.currencyCode +
                        ", value: " + std::to_string(v.valueMicros));
    });
}

// More than a query: when no advert can be shown it also starts a load, so asking early prepares
// the next show.
bool AdsAdmob::HasInter() {
    if (!_configured || config.isBlockAds) return false;
    if (inter && inter->CanShowAd()) return true;
    RequestInterstitial();
    return false;
}

bool AdsAdmob::ShowInterstitial(std::function<void(bool)> callback, std::function<void()> onShown) {
    // Blocked adverts answer false here, whereas ShowRewardVideo grants its reward in the same
    // case. The callback runs inside this call.
    if (!_configured || config.isBlockAds) {
        if (callback) callback(false);
        return false;
    }
    if (HasInter()) {
        // Both callbacks are stored before Show, since the handlers that Show sets off look for
        // them in these members.
        onInterSuccess = std::move(callback);
        _onShown = std::move(onShown);
        Log(kInter, "Show start..");
        // A second hold on the advert, apart from inter, which a fresh load may replace.
        // SyncBanner keeps the banner away while this is on screen and then lets go of it.
        _shownAd = inter;
        inter->Show();
        return true;
    }
    Log(kInter, "Show failed: ad not ready. Invoke callback.");
    // Nothing was shown, so the caller hears false (a true here would report a failure as success).
    if (callback) callback(false);
    // HasInter has already asked, so this normally ends at the pending flag.
    RequestInterstitial();
    return false;
}

void AdsAdmob::DestroyInter() {
    if (inter) inter->Destroy();
    // With the pointer empty, the next HasInter requests a new load.
    inter.reset();
}

// --- rewarded ---

void AdsAdmob::LoadRewardVideo() {
    Log(kReward, "Request starting...");
    RewardedAd::Load(config.RewardVideoID(), CreateAdRequest(),
                     queued<std::shared_ptr<RewardedAd>, std::optional<AdError>>(
                         [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
                             OnRewardLoaded(std::move(ad), std::move(e));
                         }));
}

void AdsAdmob::OnRewardLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    if (error) {
        Log(kReward, "Rewarded ad failed to load with error: " + error->message);
        engine::Log::error("RewardedVideoOnAdFailedToLoad: " + error->message);
        LoadFailed(isRequestingRewardVideo, retryRewardItem, &AdsAdmob::RequestRewardVideo);
        return;
    }
    if (!ad) {
        Log(kReward, "Rewarded ad failed to load.");
        LoadFailed(isRequestingRewardVideo, retryRewardItem, &AdsAdmob::RequestRewardVideo);
        return;
    }
    Log(kReward, "Rewarded ad loaded.");
    Log(kReward, "OnAdLoaded.");
    isRequestingRewardVideo = false;
    retryRewardItem = 0;
    SafeCallback([this] { OnRewardAdLoaded.invoke(); });
    rewardVideo = ad;
    SubscribeReward(*ad);
}

void AdsAdmob::SubscribeReward(RewardedAd& ad) {
    ad.OnAdFullScreenContentOpened = queued<>([this] {
        Log(kReward, "Rewarded ad opening.");
        Log(kReward, "OnAdOpening...");
        if (auto shown = std::exchange(_onShown, nullptr)) shown();
    });
    ad.OnAdImpressionRecorded = queued<>([this] { Log(kReward, "Rewarded ad recorded an impression."); });
    ad.OnAdClicked = queued<>([this] { Log(kReward, "Rewarded ad recorded a click."); });
    ad.OnAdFullScreenContentClosed = queued<>([this] {
        Log(kReward, "Rewarded ad closed.");
        Log(kReward, "OnAdClosed.");
        // onRewardClose runs whether or not a reward was earned. Clearing onRewardSuccess
        // afterwards matters when the player closed early: otherwise the unused callback would
        // stay behind after its advert.
        if (auto cb = std::exchange(onRewardClose, nullptr)) SafeCallback(cb);
        onRewardSuccess = nullptr;
        RequestRewardVideo();
    });
    ad.OnAdFullScreenContentFailed = queued<const AdError&>([this](const AdError& e) {
        LogError(kReward, "OnAdFailedToShow: " + e.message + ".");
        _onShown = nullptr;
        // Ends like a close: the caller hears onClosed and gets no reward, so a game waiting for
        // the advert can go on.
        if (auto cb = std::exchange(onRewardClose, nullptr)) SafeCallback(cb);
        onRewardSuccess = nullptr;
        RequestRewardVideo();
        Log(kReward, "Rewarded ad failed to show with error: " + e.message);
    });
    ad.OnAdPaid = queued<const AdValue&>([this](const AdValue& v) {
        Log(kReward, std::string("Rewarded ad received a paid event.") + " (currency: " + v.currencyCode +
                         ", value: " + std::to_string(v.valueMicros));
    });
}

bool AdsAdmob::HasRewardVideo() {
    if (!_configured || config.isBlockAds) return false;
    if (rewardVideo && rewardVideo->CanShowAd()) return true;
    RequestRewardVideo();
    return false;
}

bool AdsAdmob::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed,
                               std::function<void()> onShown) {
    // Here false does not mean that no reward came: onSuccess has run, and neither onClosed nor
    // onShown will. Setup turns an unavailable network into a block, so that case grants the
    // reward as well. Without settings the code falls through to onClosed instead.
    if (_configured && config.isBlockAds) {
        if (onSuccess) onSuccess();
        return false;
    }
    if (HasRewardVideo()) {
        onRewardSuccess = std::move(onSuccess);
        onRewardClose = std::move(onClosed);
        _onShown = std::move(onShown);
        Log(kReward, "Show start...");
        _shownAd = rewardVideo;
        rewardVideo->Show(queued<const Reward&>([this](const Reward& r) {
            Log(kReward, "Rewarded ad granted a reward: " + num(r.amount));
            Log(kReward, "OnEarnedReward successfully.");
            // Taking the callback out pays the reward once, even if the SDK reports it twice for
            // the same advert.
            if (auto cb = std::exchange(onRewardSuccess, nullptr)) SafeCallback(cb);
        }));
        return true;
    }
    Log(kReward, "Show failed: ad not ready. Invoke onClosed callback.");
    // Runs before this method returns, while the callbacks of a shown advert come later through
    // the queue.
    if (onClosed) onClosed();
    RequestRewardVideo();
    return false;
}

// --- app-open: loaded and kept ready, never shown by the game ---

void AdsAdmob::LoadAppOpenAd() {
    // Does not go through Request, so no delay, pending flag or retry counter applies. The held
    // advert is dropped first, which leaves none ready until the new load succeeds.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    engine::Log::info("Loading the app open ad.");
    AppOpenAd::Load(
        config.AOAID(), CreateAdRequest(),
        queued<std::shared_ptr<AppOpenAd>, std::optional<AdError>>(
            [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                if (e || !ad) {
                    engine::Log::error("app open ad failed to load an ad with error : " +
                                       (e ? e->message : std::string("no advert")));
                    return;
                }
                engine::Log::info("App open ad loaded with response : " + ad->GetResponseInfo().description());
                appOpenAd = ad;
                ad->OnAdPaid = queued<const AdValue&>([](const AdValue& v) {
                    engine::Log::info("App open ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
                });
                ad->OnAdImpressionRecorded = queued<>([] { engine::Log::info("App open ad recorded an impression."); });
                ad->OnAdClicked = queued<>([] { engine::Log::info("App open ad was clicked."); });
                ad->OnAdFullScreenContentOpened =
                    queued<>([] { engine::Log::info("App open ad full screen content opened."); });
                ad->OnAdFullScreenContentClosed = queued<>([this] {
                    engine::Log::info("App open ad full screen content closed.");
                    // Closing the advert is what reports success to the caller of ShowAppOpenAd;
                    // the next one is then loaded straight away.
                    if (auto cb = onAOASuccess) SafeCallback(cb);
                    LoadAppOpenAd();
                });
                ad->OnAdFullScreenContentFailed = queued<const AdError&>([](const AdError& err) {
                    engine::Log::error("App open ad failed to open full screen content with error : " + err.message);
                });
            }));
}

// False during a load too, since LoadAppOpenAd lets go of the old advert before it asks for
// another.
bool AdsAdmob::IsAOAAvailable() const { return appOpenAd && appOpenAd->CanShowAd(); }

void AdsAdmob::ShowAppOpenAd(std::function<void()> onSuccess, std::function<void()> onClosed) {
    onAOASuccess = std::move(onSuccess);
    onAOAFailed = std::move(onClosed);
    if (!IsAOAAvailable()) {
        engine::Log::error("App open ad is not ready yet.");
        return;
    }
    engine::Log::info("Showing app open ad.");
    // Held here so that SyncBanner hides the banner for this format as well.
    _shownAd = appOpenAd;
    appOpenAd->Show();
}

void AdsAdmob::HandleAdPaidEvent(const AdValue& args, const std::string& unitID) {
    // With no rewarded advert held there is no response to read, and the event carries an empty
    // network name.
    std::string network = rewardVideo ? rewardVideo->GetResponseInfo().adapterClassName : std::string();
    FirebaseLib::FA::GAManager::Instance()->LogEvent("paid_ad_impression", {{"valuemicros", args.valueMicros},
                                                                            {"currency", args.currencyCode},
                                                                            {"precision", args.precision},
                                                                            {"adunitid", unitID},
                                                                            {"network", network}});
}

}  // namespace JRB::Ads
