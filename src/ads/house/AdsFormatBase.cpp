/*
 * Gives the full-screen advert screens their shared behaviour. Enabled screens register in a list
 * from which Shown picks the newest, and PauseGame and ResumeGame work as a pair around a showing,
 * with _gamePaused keeping them matched. A store tap passes the address check, then the parental
 * gate, and only then is counted and opened.
 */
#include "src/ads/house/AdsFormatBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/analytics/GAManager.h"
#include "src/parents/ParentalGate.h"

namespace JRB::Ads::Format {

using JRB::FirebaseLib::FA::GAManager;

namespace {
using ShownList = std::vector<engine::Ref<AdsFormatBase>>;
ShownList& shownList() {
    return *engine::RuntimeSlot<ShownList>::get(
        [] { engine::RuntimeSlot<ShownList>::set(std::make_unique<ShownList>()); });
}
}  // namespace

// Walks from the newest entry back: with A enabled before B, B is returned, and A again once B is
// disabled.
AdsFormatBase* AdsFormatBase::Shown() {
    ShownList& list = shownList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (AdsFormatBase* f = it->get(); f && f->isActiveAndEnabled()) return f;
    return nullptr;
}

void AdsFormatBase::onEnable() { shownList().emplace_back(this); }

void AdsFormatBase::onDisable() {
    ShownList& list = shownList();
    // Dead references are dropped along with this screen, so the list does not grow with destroyed
    // ones.
    std::erase_if(list, [this](const engine::Ref<AdsFormatBase>& r) { return !r || r.get() == this; });
}

void AdsFormatBase::TrackingShowAds(bool isInterAds, const std::string& showPos) {
    if (GAManager* ga = GAManager::Instance()) {
        if (isInterAds)
            ga->TrackShowInterAds(showPos, ConstValue::VeyAds);
        else
            ga->TrackShowRewardVideoAds(showPos, ConstValue::VeyAds);
    }
    // Both posts are sent even when there is no analytics manager.
    VeyAdsNetworking::PostData(ConstValue::AdImpression, {});
    VeyAdsNetworking::PostData(ConstValue::AdCount, {});
}

void AdsFormatBase::TrackingClickAds(bool isInterAds) {
    if (GAManager* ga = GAManager::Instance()) {
        if (isInterAds)
            ga->TrackClickInterAds();
        else
            ga->TrackClickVideoRewardAds();
    }
    engine::SettingsStore::setInt(ConstValue::ClickVeyAdCountKey,
                                  engine::SettingsStore::getInt(ConstValue::ClickVeyAdCountKey) + 1);
    VeyAdsNetworking::PostData(ConstValue::AdClick, {});
}

void AdsFormatBase::Callback_OpenStore() { engine::Application::openURL(urlGame); }

void AdsFormatBase::OpenStoreBehindGate(bool isInterAds) {
    // Copied because the screen may be destroyed while the gate is up; the page can then still be
    // opened from the copy, though that click is not counted.
    std::string url = urlGame;
    if (!engine::Application::isAcceptedURL(url)) {
        AdsLogError(ConstValue::VeyAds,
                    "Store address refused (not https or the store's own): " + url.substr(0, url.find('?')));
        return;
    }
    engine::Ref<AdsFormatBase> self(this);
    Game::Scripts::Parents::ParentalGate::RunIfAdult([self, url, isInterAds] {
        if (AdsFormatBase* s = self.get()) {
            s->TrackingClickAds(isInterAds);
            // The qualified name bypasses virtual dispatch, so an override in a derived screen is
            // not run from here.
            s->AdsFormatBase::Callback_OpenStore();
        } else {
            engine::Application::openURL(url);
        }
    });
}

void AdsFormatBase::PauseGame() {
    // Shown again while already up: the time scale saved the first time is the one to restore.
    if (_gamePaused) return;
    _gamePaused = true;
    currentTimeScale = engine::Time::requestedTimeScale();
    engine::Time::freeze();
    _pausedSources.clear();
    auto& scenes = engine::Runtime::current().scenes();
    std::vector<engine::AudioSource*> sources;
    for (engine::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
        for (auto& root : scene->roots())
            if (!root->destroyRequested()) root->getComponentsInChildren(sources, true);
    // Only sources playing at this moment are paused and remembered, so ResumeGame does not start
    // one that was already silent.
    for (engine::AudioSource* s : sources)
        if (s->isPlaying()) {
            s->pause();
            _pausedSources.emplace_back(s);
        }
}

void AdsFormatBase::ResumeGame() {
    // Without a matching PauseGame there is no freeze of this screen to end.
    if (!_gamePaused) return;
    _gamePaused = false;
    // The scene under may have changed its scale meanwhile (a menu loaded at 1, a panel closed):
    // ending the freeze leaves the scale it asks for now, not the one saved above.
    engine::Time::unfreeze();
    // A source may have been destroyed while the advert was up, so each reference is resolved
    // again.
    for (auto& s : _pausedSources)
        if (engine::AudioSource* a = s.get()) a->unPause();
    _pausedSources.clear();
}

engine::tween::TweenRef AdsFormatBase::TweenChangeAlphaImage(engine::Graphic* image, float start, float to,
                                                             float duration, bool isUsingUnscaleTime) {
    if (!image) return {};
    // Set at once, so the image does not show its old alpha before the fade begins. Without an
    // image, an empty reference is returned.
    image->setAlpha(start);
    return own(engine::tween::fadeTo(image, to, duration))->setUpdate(isUsingUnscaleTime);
}

}  // namespace JRB::Ads::Format
