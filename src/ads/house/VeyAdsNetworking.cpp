/*
 * Sends house-ad commands to the server as JSON and gives the caller a success flag with a text. A
 * command first waits for the device record, which needs one IP lookup per runtime, and is then
 * posted by a second routine; both run on the host component, so a host must be set before
 * anything is sent. The record, the host and the lookup flags live in one state object that these
 * steps share. A command counts as successful only if the HTTP exchange succeeds and the reply's
 * own code is 200.
 */
#include "src/ads/house/VeyAdsNetworking.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/net/HttpRequest.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/toolkit/FileLib.h"

namespace JRB::Ads {

namespace {

// Per runtime, so every test (and every run) starts without a device record.
struct NetworkingState {
    engine::Ref<engine::Component> host;
    bool enableLog = false;
    std::optional<DataPost> dataPost;
    // True once the lookup has ended, whether it succeeded or not; dataPost is filled by then.
    bool isDataPostable = false;
    bool lookupRunning = false;
    int lookups = 0;
};

NetworkingState& state() {
    return *engine::RuntimeSlot<NetworkingState>::get(
        [] { engine::RuntimeSlot<NetworkingState>::set(std::make_unique<NetworkingState>()); });
}

// 1,048,576 bytes, the cap for the IP lookup as well as for command replies.
constexpr size_t kMaxReplyBytes = 1 << 20;

// The access key travels in the query, so addresses are cut at the "?" before they are logged:
// "a/b/?x=1" becomes "a/b/". Without a "?" find gives npos and substr keeps the whole text.
std::string withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// The request body as logged: the push token and the device id identify this device and stay out
// of the log (the server still receives them). A body that is not a JSON object is not logged.
std::string forLog(const std::string& body) {
    // With exceptions turned off, a body that does not parse gives a discarded value, which fails
    // the object test below.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return "(" + std::to_string(body.size()) + " bytes)";
    for (const char* key : {"fb_token", "device_id"})
        if (j.contains(key)) j[key] = j[key].is_string() && !j[key].get<std::string>().empty() ? "(hidden)" : "";
    return j.dump();
}

// A failed lookup ends the wait just as a good one does: the record is then made with Unknown for
// country and region. Without that, commands would wait for ever on a machine where the lookup
// does not work.
void startIpLookup(NetworkingState& st) {
    st.lookupRunning = true;
    ++st.lookups;
    const VeyAdsConfig* config = VeyAdsNetworking::Config();
    bool log = config && config->EnableLog();
    auto finish = [log](bool ok, const std::string& body) {
        NetworkingState& s = state();
        IpUser ip;
        // A reply without a country code counts as a failure, and then its region is not used
        // either.
        ok = ok && IpUser::FromJson(body, ip) && !ip.countryCode.empty();
        AdsLog(ConstValue::VeyAds, std::string("Get ip: ") + (ok ? "Success" : "Fail"), log);
        // The record is made before isDataPostable is set, because that flag is what lets the
        // waiting commands go on to read it.
        s.dataPost.emplace(ok ? ip.countryCode : DataPost::Unknown, ok ? ip.region : DataPost::Unknown);
        s.isDataPostable = true;
        s.lookupRunning = false;
    };
    std::string url = config ? config->IpLookupURL() : std::string();
    if (!VeyAdsConfig::IsAllowedAddress(url)) {
        AdsLogError(ConstValue::VeyAds, "IP lookup refused: not an https address: " + withoutQuery(url));
        // Called directly, so a refused address also releases the waiting commands.
        finish(false, {});
        return;
    }
    JRB::Common::FileLib::DownloadText(st.host.get(), url, finish, {}, kMaxReplyBytes,
                                       config ? config->requestDeadlineSeconds : 0);
}

}  // namespace

const char* ToString(RequestMethob m) {
    switch (m) {
        case RequestMethob::POST:
            return "POST";
        case RequestMethob::GET:
            return "GET";
        case RequestMethob::PUT:
            return "PUT";
    }
    // Reached only by a value that is none of the enumerators.
    return "POST";
}

// The settings are copied into the runtime's slot, and callers get a pointer to that copy. It is
// null when the asset cannot be loaded, so callers test it.
const VeyAdsConfig* VeyAdsNetworking::Config() {
    return engine::RuntimeSlot<VeyAdsConfig>::get([] {
        if (auto c = engine::Resources::loadSettings<VeyAdsConfig>(VeyAdsConfig::AssetName))
            engine::RuntimeSlot<VeyAdsConfig>::set(std::make_unique<VeyAdsConfig>(*c));
    });
}

void VeyAdsNetworking::SetHost(engine::Component* host) { state().host = host; }

// Registering the device is an ordinary Token command. With tracking off PostData answers it with
// success at once, and the caller goes on to ask for the adverts.
void VeyAdsNetworking::Init(engine::Component* host, bool enableLog, Done onComplete) {
    NetworkingState& st = state();
    st.host = host;
    st.enableLog = enableLog;
    PostData(ConstValue::Token, std::move(onComplete));
}

// Outside the editor this is true whatever the settings say; the setting only matters inside it.
bool VeyAdsNetworking::IsSendTracking() {
    const VeyAdsConfig* config = Config();
    return !engine::Application::isEditor() || (config && config->SendTrackingWhileEditor());
}

bool VeyAdsNetworking::IsDataPostable() { return state().isDataPostable; }
const DataPost* VeyAdsNetworking::CurrentDataPost() { return state().dataPost ? &*state().dataPost : nullptr; }
int VeyAdsNetworking::IpLookupsStarted() { return state().lookups; }

// Fetching adverts is exempt from the tracking switch. Other commands are skipped when tracking is
// off but still report success, so a chain such as RequestAdsInfor does not stop at them.
void VeyAdsNetworking::PostData(const std::string& cmd, Done onComplete) {
    if (cmd != ConstValue::AdGet && !IsSendTracking()) {
        if (onComplete) onComplete(true, "No send tracking");
        return;
    }
    NetworkingState& st = state();
    engine::Component* host = st.host.get();
    if (!host || !Config()) {
        AdsLogError(ConstValue::VeyAds, "Cannot send " + cmd + ": house ads are not set up");
        if (onComplete) onComplete(false, "House ads are not set up");
        return;
    }
    host->startRoutine(WaitPostData([cmd, onComplete] {
        // The wait may have lasted many frames, so host, settings and record are fetched and
        // checked again here, not carried over from the call.
        NetworkingState& s = state();
        engine::Component* h = s.host.get();
        const VeyAdsConfig* config = Config();
        if (!h || !config || !s.dataPost) {
            if (onComplete) onComplete(false, "House ads are not set up");
            return;
        }
        h->startRoutine(RequestServer(cmd, RequestMethob::POST, s.dataPost->ToJson(), config->ApiKey(), onComplete));
    }));
}

// Commands that arrive together share one lookup: the first finds lookupRunning false and starts
// it, the second only waits, and both go on when isDataPostable turns true. Later commands skip
// the wait.
engine::Routine VeyAdsNetworking::WaitPostData(std::function<void()> continuation) {
    NetworkingState* st = &state();
    if (!st->isDataPostable) {
        if (!st->lookupRunning) startIpLookup(*st);
        engine::WaitUntil ready([st] { return st->isDataPostable; });
        co_await ready;
    }
    if (continuation) continuation();
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first suspension. On each way out onComplete, when given, is
// called once.
engine::Routine VeyAdsNetworking::RequestServer(std::string cmd, RequestMethob requestMethob, std::string data,
                                                std::string header, Done onComplete) {
    const VeyAdsConfig* config = Config();
    bool log = config && config->EnableLog();
    // Two switches: the request lines follow the settings, the reply line follows the flag given
    // to Init.
    bool logResult = state().enableLog;
    AdsLog("Request-" + cmd, forLog(data), log);
    std::string base = config ? config->URL() : std::string();
    std::string url = base + "/" + cmd + "/?access_token=" + header;
    AdsLog("URL", withoutQuery(url), log);
    // The base is checked before a request object exists, so with a refused address neither the
    // record nor the key leaves the device.
    if (!VeyAdsConfig::IsAllowedAddress(base)) {
        std::string why = "Server address refused (not https): " + withoutQuery(base);
        AdsLogError(ConstValue::VeyAds, why);
        if (onComplete) onComplete(false, why);
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> req = engine::HttpRequest::create(ToString(requestMethob), url);
    req->setBody(data);
    req->setHeader("Content-Type", "application/json");
    req->setMaxReplyBytes(kMaxReplyBytes);
    // The body carries the device record and the address the key: a redirect would hand them on.
    req->setFollowRedirects(false);
    if (config && config->requestDeadlineSeconds > 0) req->setDeadline(config->requestDeadlineSeconds);
    req->send();
    // The wait looks through a raw pointer, which stays valid because req, held in the coroutine's
    // frame, owns the request until the end.
    engine::HttpRequest* raw = req.get();
    engine::WaitUntil done([raw] { return raw->isDone(); });
    co_await done;

    std::string body = req->text();
    switch (req->result()) {
        case engine::HttpResult::Success:
            break;
        case engine::HttpResult::ProtocolError:
            // A refused redirect is told by its reason, an error status by the server's reply.
            {
                // Examples: a 302 with an HTML body reports req->error(), a 404 with a body
                // reports that body, and a 500 with an empty body falls back to req->error().
                std::string why = body.empty() || req->responseCode() < 400 ? req->error() : body;
                AdsLogError(ConstValue::VeyAds, why);
                if (onComplete) onComplete(false, why);
            }
            co_return;
        default:
            AdsLogError(ConstValue::VeyAds, req->error());
            if (onComplete) onComplete(false, req->error());
            co_return;
    }
    AdsLog(ConstValue::VeyAds, body, logResult);
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    auto code = reply.is_object() ? reply.find("code") : reply.end();
    // The object test comes first, so the iterator is only compared and read when it belongs to an
    // object. A code given as a string or a fraction is refused like a missing one.
    if (!reply.is_object() || code == reply.end() || !code->is_number_integer()) {
        AdsLogError(ConstValue::VeyAds, "Reply to " + cmd + " is not a JSON object with an integer code");
        if (onComplete) onComplete(false, body);
        co_return;
    }
    // The HTTP status alone is not enough: a reply that arrives normally but has code 403 is
    // passed on as a failure, with its body as the text so the caller can log the server's reason.
    if (onComplete) onComplete(code->get<int64_t>() == 200, body);
}

}  // namespace JRB::Ads
