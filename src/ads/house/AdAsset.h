#pragma once
// One house advert and its three downloads (icon, banner, video), each retried without end on a
// growing schedule (0, 2, 5, 10, 20, 60 ... 600 s), waiting for the network when it is gone. The
// advert is `Able` once all three have delivered. Downloads are size-capped by the settings.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "src/ads/SafeCallBack.h"
#include "src/ads/house/AdGetData.h"

namespace JRB::Ads {

class DownloadAssets {
public:
    static constexpr int kRetryTimes[14] = {0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};

    DownloadAssets(std::string assetName, SafeCallBack* control, bool enableLog);
    virtual ~DownloadAssets() = default;

    void RequestDownload();
    virtual void DoRequestDownload() {}
    // Where it downloads from (a server on this machine needs no outside network).
    virtual const std::string& Address() const { return assetName; }
    void OnDownloadSuccess();
    void OnDownloadFail();
    bool IsDownloaded() const { return isDownloaded; }
    int RetryTurn() const { return retryTurn; }

protected:
    // The manager, or null (the failure counted) when it is gone or the address is refused.
    SafeCallBack* HostIfAllowed();
    // A finished download: deliver and count a success, or count a failure (and retry).
    void Delivered(bool ok, const std::function<void()>& deliver);

    bool isDownloaded = false;
    bool isRequesting = false;
    int retryTurn = 0;
    std::string assetName;
    bool enableLog = false;
    engine::Ref<SafeCallBack> safeCallBackControl;
    // Guards delayed steps and download answers against this object being gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    DownloadAssets(const DownloadAssets&) = delete;
    DownloadAssets& operator=(const DownloadAssets&) = delete;
    void Forget() { *_alive = false; }
};

class DownloadTex : public DownloadAssets {
public:
    DownloadTex(std::string url, std::string assetName, SafeCallBack* control, bool enableLog, size_t maxBytes,
                uint64_t maxPixels, double deadlineSeconds = 0);
    ~DownloadTex() override { Forget(); }
    std::string url;
    std::function<void(std::shared_ptr<engine::Sprite>)> OnComplete;
    void DoRequestDownload() override;
    const std::string& Address() const override { return url; }

private:
    size_t _maxBytes;
    uint64_t _maxPixels;
    double _deadlineSeconds;
};

class DownloadVideoClip : public DownloadAssets {
public:
    DownloadVideoClip(std::string url, std::string shortPath, std::string assetName, SafeCallBack* control,
                      bool enableLog, size_t maxBytes, double deadlineSeconds = 0);
    ~DownloadVideoClip() override { Forget(); }
    std::string url, shortPath;
    std::function<void(const std::string&)> OnComplete;
    void DoRequestDownload() override;
    const std::string& Address() const override { return url; }

private:
    size_t _maxBytes;
    double _deadlineSeconds;
};

class AdAsset {
public:
    // A server advert, its video cached under `videoShortPath`.
    AdAsset(const AdsInfor& infor, const std::string& videoShortPath, SafeCallBack* control, bool enableLog);
    // Ready values (the default advert): usable at once.
    AdAsset(std::shared_ptr<engine::Sprite> icon, std::shared_ptr<engine::Sprite> banner, std::string fullPathVideoClip,
            std::string nameGame, std::string urlGame, std::string shortGame = "");

    std::function<void()> OnAble;

    void RequestDownload();
    void CheckAbleAll();
    void SetIcon(std::shared_ptr<engine::Sprite> icon);
    void SetBanner(std::shared_ptr<engine::Sprite> banner);
    void SetUrlVideoClip(const std::string& urlVideoClip);

    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<engine::Sprite>& Banner() const { return banner; }
    const std::string& FullPathVideoClip() const { return fullPathVideoClip; }
    const std::string& NameGame() const { return nameGame; }
    const std::string& UrlGame() const { return urlGame; }
    const std::string& ShortGame() const { return shortGame; }  // the server's one line about the app
    bool Able() const { return able; }
    bool IsDownloading() const { return isDownloading; }
    const std::array<bool, 3>& Checks() const { return checks; }
    DownloadTex* IconDownload() const { return downloadIcon.get(); }
    DownloadTex* BannerDownload() const { return downloadBanner.get(); }
    DownloadVideoClip* VideoDownload() const { return downloadVideoClip.get(); }

private:
    std::shared_ptr<engine::Sprite> icon, banner;
    std::string fullPathVideoClip;
    std::unique_ptr<DownloadTex> downloadIcon, downloadBanner;
    std::unique_ptr<DownloadVideoClip> downloadVideoClip;
    std::string nameGame, urlGame, shortGame;
    bool able = false;
    std::array<bool, 3> checks{};
    bool isDownloading = false;
};

}  // namespace JRB::Ads
