/*
 * Fetches the push token in one routine and lets any number of callers wait for it in their own.
 * InitializeFCM creates the instance and starts GetTokenAsync, which retries until a request
 * succeeds. CheckAndGetToken makes sure that fetch is alive, then starts a WaitToken that checks
 * isTokenReady once per frame; userToken and that flag are the link between the two sides.
 */
#include "src/analytics/FirebaseMessageManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/services/PushTokenService.h"
#include "src/frame/startup/DDOL.h"
#include "src/toolkit/LoadSource.h"

namespace JRB::FirebaseLib::FCM {

FirebaseMessageManager* FirebaseMessageManager::Instance() {
    return engine::RuntimeSlot<FirebaseMessageManager>::get(&InitializeFCM);
}

void FirebaseMessageManager::InitializeFCM() {
    using JRB::Common::LoadSource;
    auto loaded =
        LoadSource::LoadObjectOr<FirebaseMessageManager>(AssetName, "Missing FCM setting SO in Resources folder");
    engine::RuntimeSlot<FirebaseMessageManager>::set(std::make_unique<FirebaseMessageManager>(loaded))
        ->startTokenRoutine();
}

void FirebaseMessageManager::Preload() { Instance(); }

// With the defaults of 5 and 600 the delays run 5, 10, 20 and so on; attempt 6 gives 320, and
// attempt 7 would give 640 but is capped at 600. A maximum below the first delay is raised to it,
// and the exponent stops at 30 to keep the power bounded.
double FirebaseMessageManager::RetryDelay(int attempt) const {
    double first = std::max(0.1, retryFirstDelaySeconds);
    double cap = std::max(first, retryMaxDelaySeconds);
    return std::min(cap, first * std::pow(2.0, std::min(attempt, 30)));
}

engine::Component* FirebaseMessageManager::host() {
    // The persistent host, made again if it was lost.
    return JRB::Common::DDOL::Instance();
}

void FirebaseMessageManager::startTokenRoutine() {
    if (isTokenReady) return;
    // Keeps a second caller from starting a parallel fetch. A routine that ended without a token
    // no longer counts as running, so it is replaced.
    if (_tokenRoutine && engine::Runtime::current().routines().isRunning(_tokenRoutine)) return;
    _tokenRoutine = host()->startRoutine(GetTokenAsync());
}

engine::Routine FirebaseMessageManager::GetTokenAsync() {
    isTokenReady = false;
    for (int attempt = 0;; ++attempt) {
        auto request = engine::Runtime::current().service<engine::PushTokenService>().requestToken();
        while (!request->isCompleted()) co_await engine::nextFrame();
        if (request->succeeded()) {
            // Stored before the flag is raised, since waiters read userToken once they see the
            // flag.
            userToken = request->token();
            isTokenReady = true;
            engine::Log::info("FCM: registration token received");  // the token itself stays out of the log
            co_return;
        }
        double delay = RetryDelay(attempt);
        engine::Log::warning("FCM: token request failed (" + request->error() + "), retrying in " +
                             std::to_string(int(std::lround(delay))) + " s");
        // Real time: a frozen game (time scale 0) must not hold up the retry.
        co_await engine::WaitSecondsRealtime(delay);
    }
}

engine::Routine FirebaseMessageManager::WaitToken(std::function<void(const std::string&)> onTokenReady) {
    while (!isTokenReady) co_await engine::nextFrame();
    if (onTokenReady) onTokenReady(userToken);
}

void FirebaseMessageManager::CheckAndGetToken(std::function<void(const std::string&)> onTokenReady) {
    // A host lost since start-up (or a token routine that ended with it) is made again.
    startTokenRoutine();
    host()->startRoutine(WaitToken(std::move(onTokenReady)));
}

}  // namespace JRB::FirebaseLib::FCM
