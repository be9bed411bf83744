/*
 * Stands between game code that wants an advert and the two sources able to show one. A
 * full-screen request first passes an availability check, then HouseFirst picks the source and
 * CountShown records the advert. That record steers later requests: the stored counters feed the
 * next HouseFirst, and nextTimeInter feeds the next HasInters. Instance is the way in, because it
 * runs SetUp and the other methods use both source pointers without checking them.
 */
#include "src/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "src/ads/AdsAdmob.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/VeyAdsManager.h"
#include "src/frame/flow/Singleton.h"

namespace JRB::Ads {

std::function<VeyAdsManager*(engine::GameObject*)> AdsManager::houseSourceFactory;

AdsManager* AdsManager::Instance() {
    if (AdsManager* m = Game::Singleton<AdsManager>::Instance()) return m;
    engine::GameObject* g = engine::GameObject::create("AdsManager");
    auto* m = g->addComponent<AdsManager>();
    // addComponent alone leaves both source pointers null, so SetUp has to run before the new
    // manager is handed out.
    m->SetUp();
    return m;
}

void AdsManager::onDestroy() {
    // A zero _rewardListener means none was added, as when SetUp never ran.
    if (admobControl && _rewardListener) admobControl->OnRewardAdLoaded.removeListener(_rewardListener);
    SceneSingleton::onDestroy();
}

void AdsManager::SetUp() {
    engine::GameObject* g = gameObject();
    engine::Runtime::current().scenes().dontDestroyOnLoad(g);
    admobControl = g->addComponent<AdsAdmob>();
    admobControl->Setup();
    veyAdsControl = houseSourceFactory ? houseSourceFactory(g) : g->addComponent<VeyAdsManager>();
    veyAdsControl->Setup();
    // Both intervals are copied once here, so a later change in Config() does not reach them.
    inter_interval = admobControl->Config().inter_interval;
    rv_interval = admobControl->Config().rv_interval;
    _rewardListener = admobControl->OnRewardAdLoaded.addListener(this, [this] {
        if (OnRewardAvailable) OnRewardAvailable();
    });
}

void AdsManager::Preload(engine::Transform* parent) {
    if (parent) gameObject()->setParent(parent->gameObject(), false);
}

void AdsManager::Log(const std::string& title, const std::string& msg, bool enableLog) {
    if (enableLog) engine::Log::info("<color=green>Ads log [" + title + "]:</color> " + msg);
}

void AdsManager::LogError(const std::string& title, const std::string& msg) {
    engine::Log::error("<color=red>Ads log [" + title + "]:</color> " + msg);
}

bool AdsManager::HasInters() {
    // Still refused at exactly nextTimeInter. HasRewardVideo has no such test, so rewarded videos
    // never wait.
    if (engine::Time::time() <= nextTimeInter) return false;
    if (admobControl->HasInter()) return true;
    return veyAdsControl->IsDefaultAssetsAble() || veyAdsControl->HasAdsFromServer();
}

bool AdsManager::HasRewardVideo() {
    if (admobControl->HasRewardVideo()) return true;
    return veyAdsControl->IsDefaultAssetsAble() || veyAdsControl->HasAdsFromServer();
}

bool AdsManager::HasRewardInter() { return admobControl->HasInter(); }

bool AdsManager::HouseFirst() const {
    int s = engine::SettingsStore::getInt(ConstValue::ShowAdCountKey);
    int v = engine::SettingsStore::getInt(ConstValue::ShowVeyAdCountKey);
    int c = engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey);
    // With no house tap and ad_count 2, counters s = 2, v = 0 pick the house; once that show makes
    // s = 3, 3 % 3 is 0 and the network goes first again until s = 5.
    return veyAdsControl->HasAdsFromServer() && c == 0 && s % 3 == 2 && v < veyAdsControl->AdsStats().ad_count;
}

void AdsManager::CountShown(bool house, float interval) {
    int s = engine::SettingsStore::getInt(ConstValue::ShowAdCountKey);
    engine::SettingsStore::setInt(ConstValue::ShowAdCountKey, s + 1);
    if (house) {
        int v = engine::SettingsStore::getInt(ConstValue::ShowVeyAdCountKey);
        engine::SettingsStore::setInt(ConstValue::ShowVeyAdCountKey, v + 1);
    }
    // A rewarded video moves this clock too: shown at 100 with rv_interval 30, it holds
    // interstitials back through 130.
    nextTimeInter = engine::Time::time() + interval;
}

void AdsManager::ShowInterstitial(std::function<void(bool)> onShowAdFinished) {
    if (!HasInters()) {
        if (onShowAdFinished) onShowAdFinished(false);
        return;
    }
    // HasInters may have passed on house adverts alone, so the network is asked again before it is
    // used.
    if (!HouseFirst() && admobControl->HasInter()) {
        // Counted once the advert is really on screen; a show that fails answers false instead.
        admobControl->ShowInterstitial(onShowAdFinished, [this] { CountShown(false, inter_interval); });
        return;
    }
    // The house source answers through its return value, so the count happens here and not in a
    // callback.
    if (veyAdsControl->ShowInterstitial(onShowAdFinished)) CountShown(true, inter_interval);
}

void AdsManager::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed) {
    if (!HasRewardVideo()) {
        // With nothing to show, only onClosed runs; onSuccess stays uncalled, so no reward is
        // given.
        if (onClosed) onClosed();
        return;
    }
    if (!HouseFirst() && admobControl->HasRewardVideo()) {
        admobControl->ShowRewardVideo(onSuccess, onClosed, [this] { CountShown(false, rv_interval); });
        return;
    }
    if (veyAdsControl->ShowRewardVideo(onSuccess, onClosed)) CountShown(true, rv_interval);
}

void AdsManager::ShowBanner() { admobControl->ShowBanner(); }
void AdsManager::HideBanner() { admobControl->HideBanner(); }
void AdsManager::DestroyBanner() { admobControl->DestroyBanner(); }
float AdsManager::GetBannerHeight() const { return admobControl->BannerHeight(); }

// Replaces the current wait and does not extend it: at time 100 with nextTimeInter 130, passing 10
// gives 110.
void AdsManager::AddNextTimeInter(float time) { nextTimeInter = engine::Time::time() + time; }

}  // namespace JRB::Ads
