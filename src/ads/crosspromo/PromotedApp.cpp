/*
 * Puts both ways of opening a promotion behind the parental gate and reports success through an
 * optional callback.
 */
#include "src/ads/crosspromo/PromotedApp.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AppLauncher.h"
#include "src/parents/ParentalGate.h"

namespace JRB::Ads::CrossPromo {

using Game::Scripts::Parents::ParentalGate;

std::string StorePageOf(const std::string& packageName, const std::string& storeUrl) {
    std::string url = storeUrl;
    // Only the first "{0}" is replaced, 3 being its length; an address without one comes back
    // unchanged.
    if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, packageName);
    return url;
}

void OpenPromotedApp(const std::string& packageName, std::function<void()> onOpened, const std::string& storeUrl) {
    // Captured by value, because the gate may run the action after this call has returned and the
    // caller's strings are gone.
    ParentalGate::RunIfAdult([packageName, onOpened, storeUrl] {
        auto& launcher = engine::Runtime::current().service<engine::AppLauncher>();
        bool opened = launcher.launch(packageName) == engine::AppLauncher::Result::Launched;
        // The store page is tried only when the launch fails, and its result then decides whether
        // onOpened runs.
        if (!opened) opened = engine::Application::openURL(StorePageOf(packageName, storeUrl));
        if (opened && onOpened) onOpened();
    });
}

void OpenPromotedUrl(const std::string& url, std::function<void()> onOpened) {
    ParentalGate::RunIfAdult([url, onOpened] {
        if (engine::Application::openURL(url) && onOpened) onOpened();
    });
}

}  // namespace JRB::Ads::CrossPromo
