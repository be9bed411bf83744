#pragma once
// This device's push registration token, fetched once per run and handed to whoever waits for it
// (the house-ad system). The asset "FCM setting" holds the retry schedule: a failed request is
// asked again after a few seconds, the delay doubling up to a cap, so one transient failure does
// not leave the waiters waiting for the whole run. Waiters only ever receive a non-empty token.
//
// The routines run on the persistent host object (DDOL). One instance per runtime.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Routine.h"

namespace JRB::FirebaseLib::FCM {

class FirebaseMessageManager {
public:
    static constexpr const char* AssetName = "FCM setting";

    double retryFirstDelaySeconds = 5;
    double retryMaxDelaySeconds = 600;

    static FirebaseMessageManager* Instance();
    static void InitializeFCM();
    // Start-up calls this so the token request starts at once.
    static void Preload();

    // Calls onTokenReady(token) once the token is there: at once when it already is.
    void CheckAndGetToken(std::function<void(const std::string&)> onTokenReady);

    const std::string& UserToken() const { return userToken; }
    bool IsTokenReady() const { return isTokenReady; }

    // Delay before retry number `attempt` (0 for the first retry).
    double RetryDelay(int attempt) const;

    friend void from_json(const nlohmann::json& j, FirebaseMessageManager& m) {
        m.retryFirstDelaySeconds =
            engine::json_fields::boundedNumber(j, "retryFirstDelaySeconds", 5.0, 0.1, 86400, AssetName);
        m.retryMaxDelaySeconds =
            engine::json_fields::boundedNumber(j, "retryMaxDelaySeconds", 600.0, 0.1, 86400, AssetName);
    }

private:
    engine::Routine GetTokenAsync();
    engine::Routine WaitToken(std::function<void(const std::string&)> onTokenReady);
    engine::Component* host();
    void startTokenRoutine();

    std::string userToken;
    bool isTokenReady = false;
    engine::RoutineHandle _tokenRoutine;
};

}  // namespace JRB::FirebaseLib::FCM
