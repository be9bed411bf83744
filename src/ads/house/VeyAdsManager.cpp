/*
 * Runs the house adverts from start-up to display. Setup loads the default advert from disk, then
 * waits for the push token before it registers the device, asks for the advert list and starts the
 * downloads; these steps are chained through callbacks, and flags stop a step from being started
 * twice. The first advert to complete switches the source from the default to the server's adverts
 * and is also written to disk as the next default. The show calls pick a complete advert and hand
 * it to a full-screen format made on first use; when nothing is ready they report that and restart
 * the request chain.
 */
#include "src/ads/house/VeyAdsManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/DefaultAssetsStore.h"
#include "src/ads/house/InterstitialsAdsFormat.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/ads/house/VideoRewardAdsFormat.h"
#include "src/analytics/FirebaseMessageManager.h"
#include "src/toolkit/FileLib.h"
#include "src/toolkit/Master.h"
#include "src/toolkit/RandomMaster.h"

namespace JRB::Ads {

using JRB::Common::FileLib;

const VeyAdsConfig* VeyAdsManager::Config() { return VeyAdsNetworking::Config(); }

bool VeyAdsManager::enableLog() const {
    const VeyAdsConfig* c = Config();
    return c && c->EnableLog();
}

// isAdsAssetsAble is set by the first advert to complete, so one complete advert is enough even
// while others are still downloading.
bool VeyAdsManager::HasAdsFromServer() const {
    const VeyAdsConfig* c = Config();
    return c && !c->IsBlockAds() && !houseOff_ && isAdsAssetsAble;
}

// The order matters: a missing config, blocked adverts or an empty server address end the set-up
// before the default is loaded, so IsDefaultAssetsAble stays false as well. The default is loaded
// before the token is asked for, which lets it be shown while the server is still being contacted.
void VeyAdsManager::Setup() {
    const VeyAdsConfig* c = Config();
    if (!c) {
        engine::Log::warning("Not found: Vey Ads config");
        return;
    }
    if (c->IsBlockAds()) return;
    if (c->URL().empty()) {
        // No server named: no house advert at all, not even one cached by an earlier set-up.
        engine::Log::info("Ads: no house-ad server named in \"VeyAds config\": no house adverts");
        // Keeps HasAdsFromServer false from here on, whatever the asset flag says.
        houseOff_ = true;
        return;
    }
    // PostData refuses to send without a host component to run its routines on, so the host is set
    // ahead of the token wait; Init sets it again later.
    VeyAdsNetworking::SetHost(this);
    AdsLog(ConstValue::VeyAds,
           VeyAdsNetworking::IsSendTracking() ? "Send data to VEY server" : "Not send data to VEY server", enableLog());
    LoadDefaultAssets();
    AdsLog(ConstValue::VeyAds, "Getting token ...", enableLog());
    // The token can arrive after this component has gone. The callback therefore holds a Ref and
    // asks it again, where a captured this could dangle. The request callbacks below do the same.
    engine::Ref<VeyAdsManager> self(this);
    if (auto* fcm = JRB::FirebaseLib::FCM::FirebaseMessageManager::Instance())
        fcm->CheckAndGetToken([self](const std::string& token) {
            VeyAdsManager* m = self.get();
            if (!m) return;
            // The token identifies this install: the line says only that it came.
            AdsLog(ConstValue::VeyAds, "Get token success: " + std::string(token.empty() ? "(empty)" : "(hidden)"),
                   m->enableLog());
            m->RequestInforAndDownloadAdsAssets();
        });
}

// The default is all or nothing: icon, banner, video, title and store address must all be there,
// or defaultAssets stays null. A missing part only sets `failed` and the checks go on, so one run
// with logging on names every part that is absent.
void VeyAdsManager::LoadDefaultAssets() {
    DefaultAssetsStore::Recover();  // a replacement cut short by a crash is finished or dropped first
    bool log = enableLog();
    bool failed = false;
    const VeyAdsConfig* config = Config();
    const VeyAdsConfig defaults;
    if (!config) config = &defaults;
    auto picture = [&](const char* path, const char* what) -> std::shared_ptr<engine::Sprite> {
        // A picture that does not decode, or is over the download limits (written by an older
        // build, or by hand), counts as missing: the next server advert replaces it.
        if (FileLib::CheckFileOnDisk(path)) {
            std::error_code ec;
            auto size = std::filesystem::file_size(FileLib::ConvertShortPathToFullPath(path), ec);
            // The size is checked before the file is read, so an oversized picture never gets into
            // memory. If the size cannot be read, the check is passed over and the load itself
            // decides.
            if (!ec && size > uint64_t(config->maxImageBytes)) {
                AdsLogError(ConstValue::VeyAds, std::string("Default ") + what + " refused: " + std::to_string(size) +
                                                    " bytes, more than maxImageBytes");
            } else if (auto bytes = FileLib::LoadFileOnDisk(path)) {
                // The pixel limit goes to the decoder as well, because a file small in bytes can
                // still declare a huge picture.
                if (auto sprite = FileLib::ConvertBytesToSprite(*bytes, uint64_t(config->maxImagePixels)))
                    return sprite;
            }
        }
        AdsLog(ConstValue::VeyAds, std::string("Load default asset fail: ") + what, log);
        failed = true;
        return nullptr;
    };
    auto icon = picture(ConstValue::DefaultIconPath, "Icon");
    auto banner = picture(ConstValue::DefaultBannerPath, "Banner");
    std::string video;
    // Only the presence of the video is checked here; the advert gets its full path, not its
    // content.
    if (FileLib::CheckFileOnDisk(ConstValue::DefaultVideoClipPath)) {
        video = FileLib::ConvertShortPathToFullPath(ConstValue::DefaultVideoClipPath);
    } else {
        AdsLog(ConstValue::VeyAds, "Load default asset fail: Video", log);
        failed = true;
    }
    std::string title;
    if (engine::SettingsStore::hasKey(ConstValue::DefaultTitleKey)) {
        title = engine::SettingsStore::getString(ConstValue::DefaultTitleKey);
    } else {
        AdsLog(ConstValue::VeyAds, "Load default asset fail: Title", log);
        failed = true;
    }
    // This is the last part to check, so it can return at once instead of setting `failed`.
    if (!engine::SettingsStore::hasKey(ConstValue::DefaultUrlGameKey)) {
        AdsLog(ConstValue::VeyAds, "Load default asset fail: Url install", log);
        return;
    }
    if (failed) return;
    defaultAssets = std::make_unique<AdAsset>(icon, banner, video, title,
                                              engine::SettingsStore::getString(ConstValue::DefaultUrlGameKey));
    isDefaultAssetsAble = true;
    AdsLog(ConstValue::VeyAds, "Load default asset success", log);
}

// The one way into the request chain, called after the token, after a failed show and whenever the
// default is used. It is cheap to call repeatedly: with the list already here it goes straight to
// the downloads, and the two request methods return at once when their work is running or done.
void VeyAdsManager::RequestInforAndDownloadAdsAssets() {
    if (isInforAdsAble) {
        RequestAdsAssets();
        return;
    }
    engine::Ref<VeyAdsManager> self(this);
    RequestAdsInfor([self] {
        if (VeyAdsManager* m = self.get()) m->RequestAdsAssets();
    });
}

// Two commands in a row: Init sends the device record, and only when that succeeds is the advert
// list requested. A call made while a request is running, or after the list has come, returns
// without keeping or running its OnComplete.
void VeyAdsManager::RequestAdsInfor(std::function<void()> OnComplete) {
    if (isRequestingInfor || isInforAdsAble) return;
    bool log = enableLog();
    AdsLog(ConstValue::VeyAds, "Updating user data ...", log);
    isRequestingInfor = true;
    engine::Ref<VeyAdsManager> self(this);
    VeyAdsNetworking::Init(this, log, [self, log, OnComplete](bool ok, const std::string& text) {
        VeyAdsManager* m = self.get();
        if (!m) return;
        if (!ok) {
            AdsLog(ConstValue::VeyAds, "Updating user data fail: " + text, log);
            // Cleared on failure so that the next call can try again; nothing retries by itself
            // here. After a success the flag stays set, and isInforAdsAble blocks further requests
            // too.
            m->isRequestingInfor = false;
            return;
        }
        AdsLog(ConstValue::VeyAds, "Updated user data => Requesting ads infor", log);
        VeyAdsNetworking::PostData(ConstValue::AdGet, [self, log, OnComplete](bool ok2, const std::string& body) {
            VeyAdsManager* m2 = self.get();
            if (!m2) return;
            AdGetData data;
            std::string error;
            // A reply that arrives but cannot be parsed is turned into a failure, so it takes the
            // same path as a failed request and leaves adsStats untouched.
            if (ok2 && !AdGetData::FromJson(body, data, error)) {
                AdsLogError(ConstValue::VeyAds, "Requesting ads infor fail: " + error);
                ok2 = false;
            }
            // Each advert costs three downloads and a video on disk: a list of thousands is cut.
            const VeyAdsConfig* config = Config();
            // The clamp to zero comes before the cast, since a negative int would become an
            // enormous size_t and the limit would vanish. With a limit of 10, a reply of 25
            // adverts keeps the first 10 in the server's order.
            size_t most = size_t(std::max(0, config ? config->maxAdsPerReply : 10));
            if (ok2 && data.data.size() > most) {
                AdsLogError(ConstValue::VeyAds, "The advert list has " + std::to_string(data.data.size()) +
                                                    " adverts; only the first " + std::to_string(most) + " are used");
                data.data.resize(most);
            }
            if (!ok2) {
                AdsLog(ConstValue::VeyAds, "Requesting ads infor fail: " + body, log);
                m2->isRequestingInfor = false;
                return;
            }
            AdsLog(ConstValue::VeyAds, "Requested ads infor", log);
            m2->isInforAdsAble = true;
            // The list has to be stored before OnComplete runs, because that leads to
            // RequestAdsAssets, which sizes its slots from adsStats.
            m2->adsStats = std::move(data);
            if (OnComplete) OnComplete();
        });
    });
}

// isRequestingAdsAssets is not cleared anywhere in this class, so the downloads are started once
// per manager and later calls return here. Slot n belongs to advert n of the reply, and n also
// selects the file its video is saved under, so two adverts do not share a path.
void VeyAdsManager::RequestAdsAssets() {
    if (isRequestingAdsAssets || isAdsAssetsAble) return;
    bool log = enableLog();
    AdsLog(ConstValue::VeyAds, "Requesting ads assets ...", log);
    isRequestingAdsAssets = true;
    // The slots are sized once only; ListAdAssets also gives callers write access to the list, and
    // slots already filled are kept by the null check below.
    if (!_listMade) {
        _listMade = true;
        listAdAssets.resize(adsStats.data.size());
    }
    for (size_t n = 0; n < listAdAssets.size() && n < adsStats.data.size(); ++n) {
        if (!listAdAssets[n]) {
            listAdAssets[n] =
                std::make_unique<AdAsset>(adsStats.data[n], ConstValue::GetVideoClipShortPath(int(n)), this, log);
            int order = int(n);
            // Set before RequestDownload is called, so that a completion cannot come before there
            // is a handler. The lambda keeps the slot number and looks the advert up when it runs.
            listAdAssets[n]->OnAble = [this, order, log] {
                AdsLog(ConstValue::VeyAds, "Request ads assets success: " + std::to_string(order), log);
                // Only the first advert to complete replaces the default and notifies listeners.
                // Later ones stop here, but GetAdAsset can still pick them, because it asks each
                // slot itself.
                if (isAdsAssetsAble) return;
                // Set before the listeners are invoked, so a listener that asks HasAdsFromServer
                // already gets the new answer.
                isAdsAssetsAble = true;
                OverrideDefaultAssets(listAdAssets[size_t(order)].get(), order);
                updateAdsAssets.invoke();
            };
        }
        if (!listAdAssets[n]->IsDownloading()) listAdAssets[n]->RequestDownload();
    }
}

// Turns the sprites back into bytes and hands them, with the video's short path, to the store as
// one replacement. The defaultAssets object in memory is not rebuilt, so what is stored here is
// picked up by the next LoadDefaultAssets. A failed write is logged and does not affect showing
// the downloaded advert in this run.
void VeyAdsManager::OverrideDefaultAssets(AdAsset* adAsset, int order) {
    AdsLog(ConstValue::VeyAds, "Override default assets", enableLog());
    bool any = false;
    for (auto& a : listAdAssets) any = any || (a && a->Able());
    if (!any || !adAsset) return;
    std::vector<uint8_t> icon = FileLib::ConvertSpriteToBytes(adAsset->Icon());
    std::vector<uint8_t> banner = FileLib::ConvertSpriteToBytes(adAsset->Banner());
    std::string error;
    if (!DefaultAssetsStore::Replace(icon, banner, ConstValue::GetVideoClipShortPath(order), adAsset->NameGame(),
                                     adAsset->UrlGame(), error))
        AdsLogError(ConstValue::VeyAds, "Override default assets fail: " + error);
}

// Server adverts come first, the default is the fallback, and null means there is nothing to show.
// Slots are tested again on each call: if only slots 0 and 3 of five are complete, usable is {0,
// 3} and the draw is between those two. The value drawn is used as a slot number in listAdAssets,
// not as a position in usable.
AdAsset* VeyAdsManager::GetAdAsset() {
    if (isAdsAssetsAble) {
        std::vector<int> usable;
        for (size_t i = 0; i < listAdAssets.size(); ++i)
            if (listAdAssets[i] && listAdAssets[i]->Able()) usable.push_back(int(i));
        if (!usable.empty()) return listAdAssets[size_t(JRB::Common::RandomMaster::RandomInList(usable))].get();
    }
    return GetDefaultAssetIfHas();
}

// Handing out the default also restarts the request chain, so a run that began without a server
// gets another chance each time the default is used.
AdAsset* VeyAdsManager::GetDefaultAssetIfHas() {
    if (!isDefaultAssetsAble || !defaultAssets) return nullptr;
    RequestInforAndDownloadAdsAssets();
    return defaultAssets.get();
}

namespace {
// The screen of this orientation, made from its template under the manager on first use.
template <class Screen>
Screen* screenFor(engine::Ref<Screen>& slot, engine::GameObject* parent, const char* portrait, const char* landscape) {
    // The orientation is read only when the screen is made; while the slot is filled, later calls
    // return that same screen even if the orientation has changed.
    if (!slot) {
        const char* name = JRB::Common::Master::IsPortrait() ? portrait : landscape;
        engine::GameObject* g = engine::Runtime::current().templates().instantiate(name, parent);
        slot = g ? g->getComponent<Screen>() : nullptr;
        if (!slot) AdsLogError(ConstValue::VeyAds, std::string("Missing template: ") + name);
        // An instance without the expected component is destroyed, or every further call would
        // leave another useless copy under the parent.
        if (g && !slot) engine::GameObject::destroy(g);
    }
    return slot.get();
}
}  // namespace

Format::InterstitialsAdsFormat* VeyAdsManager::InterAds() {
    return screenFor(interAds, gameObject(), InterPortrait, InterLandscape);
}

Format::VideoRewardAdsFormat* VeyAdsManager::VideoRewardAds() {
    return screenFor(videoRewardAds, gameObject(), VideoPortrait, VideoLandscape);
}

// The callback runs exactly once on the paths that return false, and it runs before the return.
// When true is returned it is handed to the screen, to be called later. Blocked adverts end here
// without a new server request.
bool VeyAdsManager::ShowInterstitial(std::function<void(bool)> onShowAdFinished) {
    const VeyAdsConfig* c = Config();
    if (!c || c->IsBlockAds()) {
        if (onShowAdFinished) onShowAdFinished(false);
        return false;
    }
    AdAsset* asset = GetAdAsset();
    // The screen is only made when there is an advert for it, so a game that never has one does
    // not instantiate the template.
    Format::InterstitialsAdsFormat* screen = asset ? InterAds() : nullptr;
    if (asset && screen) {
        AdsLog(ConstValue::Interstitial, "Show start..", c->EnableLog());
        screen->Show(asset, [onShowAdFinished] {
            if (onShowAdFinished) onShowAdFinished(true);
        });
        return true;
    }
    AdsLog(ConstValue::Interstitial, "Show failed: ad not ready. Invoke callback.", c->EnableLog());
    if (onShowAdFinished) onShowAdFinished(false);
    // Requested after the callback, so the caller gets its answer first; the adverts fetched now
    // serve a later call.
    RequestInforAndDownloadAdsAssets();
    return false;
}

// Here a failure is reported through onClosed alone, and onSuccess is never called unless the
// screen reports the reward as earned. A caller waiting for the advert to end can therefore rely
// on onClosed in both cases.
bool VeyAdsManager::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onClosed) {
    const VeyAdsConfig* c = Config();
    if (!c || c->IsBlockAds()) {
        // Nothing was shown, so nothing was earned: the caller hears that the advert closed.
        if (onClosed) onClosed();
        return false;
    }
    AdAsset* asset = GetAdAsset();
    Format::VideoRewardAdsFormat* screen = asset ? VideoRewardAds() : nullptr;
    if (asset && screen) {
        AdsLog(ConstValue::RewardVideo, "Show start...", c->EnableLog());
        // The reward is given before the close is announced, so a caller that resumes in onClosed
        // already has it. Stopping early gives earned as false and only onClosed runs.
        screen->Show(asset, [onSuccess, onClosed](bool earned) {
            if (earned && onSuccess) onSuccess();
            if (onClosed) onClosed();
        });
        return true;
    }
    AdsLog(ConstValue::RewardVideo, "Show failed: ad not ready. Invoke onClosed callback.", c->EnableLog());
    if (onClosed) onClosed();
    RequestInforAndDownloadAdsAssets();
    return false;
}

void VeyAdsManager::onDestroy() {
    // Downloads still scheduled must not reach adverts that are going away with this component.
    for (auto& a : listAdAssets)
        if (a) {
            // Each download is checked for null on its own, as an advert need not have all three.
            if (a->IconDownload()) a->IconDownload()->Forget();
            if (a->BannerDownload()) a->BannerDownload()->Forget();
            if (a->VideoDownload()) a->VideoDownload()->Forget();
        }
}

}  // namespace JRB::Ads
