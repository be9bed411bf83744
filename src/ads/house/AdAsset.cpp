/*
 * Downloads the three files of a house advert and reports when all have arrived. AdAsset owns one
 * downloader per file; each runs RequestDownload, a delay, a network check and DoRequestDownload,
 * then ends in Delivered. A failure goes back to RequestDownload with a longer delay, while a
 * success passes the result to a setter of AdAsset, which ticks its check. The delayed steps and
 * answers test a shared alive flag before touching the downloader, since they can arrive after it
 * was destroyed.
 */
#include "src/ads/house/AdAsset.h"

#include "engine/core/Runtime.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/VeyAdsConfig.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/frame/connectivity/InternetManager.h"
#include "src/toolkit/FileLib.h"

namespace JRB::Ads {

namespace {
// Keeps query parameters out of the log. Without a '?' find gives npos, and substr then returns
// the whole address.
std::string withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }
// A server on this machine needs no outside network.
bool isLoopback(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so each test is a prefix
    // test.
    return url.rfind("http://127.0.0.1", 0) == 0 || url.rfind("http://localhost", 0) == 0 ||
           url.rfind("http://[::1]", 0) == 0;
}
}  // namespace

DownloadAssets::DownloadAssets(std::string name, SafeCallBack* control, bool log)
    : assetName(std::move(name)), enableLog(log), safeCallBackControl(control) {}

// Schedules one attempt; isRequesting stays set from here until the success or failure, so further
// calls meanwhile do nothing. The wait comes from kRetryTimes: turn 0 starts after 0 s, turn 1
// after 2 s, turn 2 after 5 s. The table ends at index 13, so turn 14 is brought back to 13 and
// waits 600 s again.
void DownloadAssets::RequestDownload() {
    if (isRequesting) return;
    if (retryTurn >= int(std::size(kRetryTimes))) retryTurn = int(std::size(kRetryTimes)) - 1;
    int delay = kRetryTimes[retryTurn];
    isRequesting = true;
    AdsLog(
        ConstValue::VeyAds,
        "Will Request after " + std::to_string(delay) + "s, retry=" + std::to_string(retryTurn) + ", name=" + assetName,
        enableLog);
    SafeCallBack* control = safeCallBackControl.get();
    if (!control) return;
    std::weak_ptr<bool> alive = _alive;
    control->DelayCallback(float(delay), [this, alive] {
        // The flag is tested before any member is read: it is expired once the downloader is gone,
        // and false once Forget has run.
        if (alive.expired() || !*alive.lock()) return;
        SafeCallBack* host = safeCallBackControl.get();
        if (!host) return;
        // Checked after the delay, so the state of the network at the time of the attempt decides.
        if (isLoopback(Address()) || JRB::Common::InternetManager::IsInternetAvailable()) {
            DoRequestDownload();
            return;
        }
        AdsLogError(ConstValue::VeyAds, "Request " + assetName + ": Waiting for internet...");
        // Waiting for the network counts as no failure: retryTurn is unchanged, and the attempt
        // starts without another delay.
        JRB::Common::InternetManager::WaitInternet(host, [this, alive] {
            if (!alive.expired() && *alive.lock()) DoRequestDownload();
        });
    });
}

SafeCallBack* DownloadAssets::HostIfAllowed() {
    SafeCallBack* host = safeCallBackControl.get();
    if (!host) return nullptr;
    // A refused address is handled like a failed download, so it is tested again on the retry
    // schedule.
    if (!VeyAdsConfig::IsAllowedAddress(Address())) {
        AdsLogError(ConstValue::VeyAds, "Refused " + assetName + " address (not https): " + withoutQuery(Address()));
        OnDownloadFail();
        return nullptr;
    }
    return host;
}

void DownloadAssets::Delivered(bool ok, const std::function<void()>& deliver) {
    if (!ok) {
        OnDownloadFail();
        return;
    }
    // The result is handed over before the state changes, so a callback that calls RequestDownload
    // here still finds isRequesting set and starts nothing.
    deliver();
    OnDownloadSuccess();
}

void DownloadAssets::OnDownloadSuccess() {
    AdsLog(ConstValue::VeyAds, "Download success: " + assetName, enableLog);
    retryTurn = 0;
    isDownloaded = true;
    isRequesting = false;
}

void DownloadAssets::OnDownloadFail() {
    AdsLogError(ConstValue::VeyAds, "Download fail: " + assetName);
    // Must be cleared before RequestDownload, whose first test would otherwise return and end the
    // retries.
    isRequesting = false;
    ++retryTurn;
    RequestDownload();
}

DownloadTex::DownloadTex(std::string u, std::string name, SafeCallBack* control, bool log, size_t maxBytes,
                         uint64_t maxPixels, double deadlineSeconds)
    : DownloadAssets(std::move(name), control, log),
      url(std::move(u)),
      _maxBytes(maxBytes),
      _maxPixels(maxPixels),
      _deadlineSeconds(deadlineSeconds) {}

// Starts one transfer with the size, pixel and time limits given at construction. The answer comes
// back through Delivered, which decides between success and retry.
void DownloadTex::DoRequestDownload() {
    SafeCallBack* host = HostIfAllowed();
    if (!host) return;
    std::weak_ptr<bool> alive = _alive;
    JRB::Common::FileLib::DownloadTexture(
        host, url,
        [this, alive](bool ok, std::shared_ptr<engine::Sprite> sprite) {
            // An answer marked ok but without a sprite counts as a failure. The inner lambda may
            // capture by reference because Delivered calls it before returning and does not keep
            // it.
            if (!alive.expired() && *alive.lock())
                Delivered(ok && sprite, [&] {
                    if (OnComplete) OnComplete(sprite);
                });
        },
        {}, _maxBytes, _deadlineSeconds, _maxPixels);
}

DownloadVideoClip::DownloadVideoClip(std::string u, std::string sp, std::string name, SafeCallBack* control, bool log,
                                     size_t maxBytes, double deadlineSeconds)
    : DownloadAssets(std::move(name), control, log),
      url(std::move(u)),
      shortPath(std::move(sp)),
      _maxBytes(maxBytes),
      _deadlineSeconds(deadlineSeconds) {}

// Works as for pictures, except that the file is saved under shortPath and the answer carries its
// full path. There is no pixel limit here.
void DownloadVideoClip::DoRequestDownload() {
    SafeCallBack* host = HostIfAllowed();
    if (!host) return;
    std::weak_ptr<bool> alive = _alive;
    JRB::Common::FileLib::DownloadAndSaveVideo(
        host, url, shortPath,
        [this, alive](bool ok, const std::string& fullPath) {
            if (!alive.expired() && *alive.lock())
                Delivered(ok, [&] {
                    if (OnComplete) OnComplete(fullPath);
                });
        },
        {}, _maxBytes, _deadlineSeconds);
}

// The limits come from the loaded settings, or from a default VeyAdsConfig when no runtime exists
// or no settings are available. Nothing is downloaded until RequestDownload is called.
AdAsset::AdAsset(const AdsInfor& infor, const std::string& videoShortPath, SafeCallBack* control, bool enableLog)
    : nameGame(infor.title), urlGame(infor.install_url), shortGame(infor.short_) {
    const VeyAdsConfig* config = nullptr;
    if (engine::Runtime::exists()) config = VeyAdsNetworking::Config();
    const VeyAdsConfig defaults;
    if (!config) config = &defaults;
    size_t maxImage = size_t(config->maxImageBytes);
    size_t maxVideo = size_t(config->maxVideoBytes);
    uint64_t maxPixels = uint64_t(config->maxImagePixels);
    double deadline = config->downloadDeadlineSeconds;
    downloadIcon = std::make_unique<DownloadTex>(infor.icon, "icon", control, enableLog, maxImage, maxPixels, deadline);
    downloadBanner =
        std::make_unique<DownloadTex>(infor.banner, "banner", control, enableLog, maxImage, maxPixels, deadline);
    downloadVideoClip = std::make_unique<DownloadVideoClip>(infor.video_url, videoShortPath, "video clip", control,
                                                            enableLog, maxVideo, deadline);
    // These callbacks hold a plain pointer to this advert, so it must stay at the same address
    // while its downloaders live.
    downloadIcon->OnComplete = [this](std::shared_ptr<engine::Sprite> s) { SetIcon(std::move(s)); };
    downloadBanner->OnComplete = [this](std::shared_ptr<engine::Sprite> s) { SetBanner(std::move(s)); };
    downloadVideoClip->OnComplete = [this](const std::string& p) { SetUrlVideoClip(p); };
}

// All checks start ticked and no downloaders are made, so RequestDownload does nothing on such an
// advert and OnAble is not raised.
AdAsset::AdAsset(std::shared_ptr<engine::Sprite> i, std::shared_ptr<engine::Sprite> b, std::string video,
                 std::string name, std::string url, std::string about)
    : icon(std::move(i)),
      banner(std::move(b)),
      fullPathVideoClip(std::move(video)),
      nameGame(std::move(name)),
      urlGame(std::move(url)),
      shortGame(std::move(about)),
      able(true),
      checks{true, true, true} {}

void AdAsset::RequestDownload() {
    if (!downloadIcon) return;
    isDownloading = true;
    downloadIcon->RequestDownload();
    downloadBanner->RequestDownload();
    downloadVideoClip->RequestDownload();
}

// Each setter calls this. With icon and banner in but no video, the checks are true, true, false
// and it returns; the video then completes them. The able test keeps OnAble from being raised a
// second time when a setter runs again.
void AdAsset::CheckAbleAll() {
    if (able || !(checks[0] && checks[1] && checks[2])) return;
    isDownloading = false;
    able = true;
    if (OnAble) OnAble();
}

void AdAsset::SetIcon(std::shared_ptr<engine::Sprite> s) {
    icon = std::move(s);
    checks[0] = true;
    CheckAbleAll();
}

void AdAsset::SetBanner(std::shared_ptr<engine::Sprite> s) {
    banner = std::move(s);
    checks[1] = true;
    CheckAbleAll();
}

void AdAsset::SetUrlVideoClip(const std::string& path) {
    fullPathVideoClip = path;
    checks[2] = true;
    CheckAbleAll();
}

}  // namespace JRB::Ads
