#pragma once
// Client of the house-ad server. Every command POSTs the same device record (DataPost) as JSON to
// <URL>/<cmd>/?access_token=<key>; the reply is a JSON object whose integer `code` is 200 on
// success. The record is built once, from an IP lookup made before the first send.
//
// Each send waits on its own for the record, and all of them share one IP lookup; no send is
// ever dropped or cancelled by a later one, so the callback of every PostData runs exactly once
// (unless its host object goes away first).
//
// Logging: the URL is logged without its query, so the access key never reaches the log.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/ads/house/DataPost.h"
#include "src/ads/house/VeyAdsConfig.h"

namespace JRB::Ads {

enum class RequestMethob { POST = 0, GET = 1, PUT = 2 };
const char* ToString(RequestMethob m);

class VeyAdsNetworking {
public:
    using Done = std::function<void(bool success, const std::string& body)>;

    // The settings asset "VeyAds config", loaded once per runtime; null when missing.
    static const VeyAdsConfig* Config();

    // The component the routines run on before Init (the house-ad manager sets it at set-up).
    static void SetHost(engine::Component* host);
    static void Init(engine::Component* host, bool enableLog, Done onComplete);
    static void PostData(const std::string& cmd, Done onComplete);
    static bool IsSendTracking();

    static engine::Routine WaitPostData(std::function<void()> continuation);
    static engine::Routine RequestServer(std::string cmd, RequestMethob requestMethob, std::string data,
                                         std::string header, Done onComplete);

    // Inspection (tests, tools).
    static bool IsDataPostable();
    static const DataPost* CurrentDataPost();
    static int IpLookupsStarted();
};

}  // namespace JRB::Ads
