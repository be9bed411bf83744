#pragma once
// HTTP(S) requests on libcurl's multi interface (in the browser on its fetch, engine/net/web/). The runtime's
// HttpService polls every request once per frame (Input phase, before routines resume), so a routine can send a request
// and wait frame by frame until `isDone()`:
//
//   auto req = HttpRequest::get(url);
//   req->send();
//   while (!req->isDone()) { report(req->downloadProgress()); co_await nextFrame(); }
//   if (req->result() == HttpResult::Success) use(req->text());
//
// Certificates are always verified; only http and https are spoken. Every request has a connect
// time-out, a stall time-out (no bytes moved for that long) and a deadline for the whole request,
// so a dead, stalled or trickling server ends in a ConnectionError instead of a request that
// never finishes.
//
// Every address a request goes to passes its address rule (by default isSecureOrLocal: https, or
// plain http to this machine), the first one and each redirect's: curl never follows a redirect
// by itself, because its own following would send the body and headers on to any address. A
// refused address ends the request before anything is sent there. setFollowRedirects(false) makes
// any redirect a ProtocolError (for requests that carry private values).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,      // no answer: refused, unresolved, time-out, TLS failure, reply cut off
    ProtocolError,        // the server answered with an HTTP error status (>= 400)
    DataProcessingError,  // the reply arrived but could not be kept (too large, bad encoding, aborted)
};

const char* toString(HttpResult r);

struct HttpTimeouts {
    double connectSeconds = 10;
    double stallSeconds = 30;      // no bytes sent or received for this long
    double deadlineSeconds = 300;  // the whole request, redirects included; 0: none
};

class HttpService;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    // Method by name ("GET", "POST", "PUT", "DELETE", "HEAD", ...).
    static std::shared_ptr<HttpRequest> create(std::string method, std::string url);
    static std::shared_ptr<HttpRequest> get(std::string url) { return create("GET", std::move(url)); }
    // Raw UTF-8 body sent as is, with the given content type.
    static std::shared_ptr<HttpRequest> post(std::string url, std::string body,
                                             std::string contentType = "application/json");

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Before send().
    void setHeader(std::string name, std::string value);
    void setBody(std::string utf8Body) { body_ = std::move(utf8Body); }
    void setTimeouts(const HttpTimeouts& t) {
        timeouts_ = t;
        timeoutsSet_ = true;
    }
    void setMaxReplyBytes(size_t n) { maxBytes_ = n; }
    // Overrides only the deadline of the time-outs in use (seconds; 0: none).
    void setDeadline(double seconds) { deadline_ = seconds; }
    using AddressRule = std::function<bool(std::string_view url)>;
    void setAddressRule(AddressRule rule) { rule_ = std::move(rule); }
    void setFollowRedirects(bool on) { followRedirects_ = on; }
    static constexpr int kMaxRedirects = 5;

    // https with a host, or http to 127.0.0.1, [::1] or localhost (no user part that could hide
    // the host).
    static bool isSecureOrLocal(std::string_view url);

    // Hands the request to the current runtime's HttpService. Sending twice is ignored.
    void send();
    // Ends a running request at once as a DataProcessingError ("Request aborted").
    void abort();

    const std::string& url() const { return url_; }
    // Where the request went last (after redirects); url() until then.
    const std::string& effectiveUrl() const { return hopUrl_.empty() ? url_ : hopUrl_; }
    int redirects() const { return redirects_; }
    // The address as a log line may show it: no query or fragment (they may carry keys), no
    // user name or password.
    static std::string urlForLog(std::string_view url);
    const std::string& method() const { return method_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }
    HttpResult result() const { return result_; }
    // Empty on success; otherwise a readable reason ("HTTP/1.1 404 Not Found", curl's message).
    const std::string& error() const { return error_; }
    long responseCode() const { return status_; }
    // 0..1 of the announced length; 0 while the length is unknown; 1 once done successfully.
    float downloadProgress() const;
    float uploadProgress() const;
    // The reply body, kept on HTTP error statuses too.
    const std::vector<uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    // Case-insensitive; empty when absent.
    std::string responseHeader(std::string_view name) const;

private:
    friend class HttpService;
    HttpRequest(std::string method, std::string url);
    bool start(HttpService& service);
    // What every transport does first: the time-outs, the clock, the address rule (false, and the
    // request finished with one line, for an address it refuses).
    bool beginStart(HttpService& service);
    // Marks the request done with its result once; false when it already was.
    bool markDone(HttpResult r, std::string error);
    void configure(const std::string& url);
    void resetReply();
    // A 3xx with a Location: true when the request went on to the next address.
    bool followRedirect(HttpService& service, const std::string& target);
    void finish(HttpResult r, std::string error);
    void noteProgress();

    static size_t onWrite(char* ptr, size_t size, size_t n, void* self);
    static size_t onHeader(char* ptr, size_t size, size_t n, void* self);
    static int onTransfer(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);
    void onDone(void* fetch, bool ok);  // the browser's transport: a fetch ended

    std::string method_, url_, body_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    HttpTimeouts timeouts_;
    bool timeoutsSet_ = false;
    size_t maxBytes_ = size_t(256) << 20;
    std::optional<double> deadline_;
    AddressRule rule_;
    bool followRedirects_ = true;
    std::string hopUrl_;
    int redirects_ = 0;

    void* easy_ = nullptr;     // CURL* (browser: emscripten_fetch_t*)
    void* headers_ = nullptr;  // curl_slist* (browser: the header list handed to fetch)
    char errorBuffer_[256] = {};
    bool sent_ = false, done_ = false, tooLarge_ = false;
    HttpResult result_ = HttpResult::InProgress;
    std::string error_;
    long status_ = 0;
    std::string statusLine_;
    std::vector<std::pair<std::string, std::string>> replyHeaders_;
    std::vector<uint8_t> data_;
    int64_t dlTotal_ = 0, dlNow_ = 0, ulTotal_ = 0, ulNow_ = 0;
    uint64_t movedBytes_ = 0, movedAtLastCheck_ = 0;
    std::chrono::steady_clock::time_point lastProgress_, started_;
};

// Drives every request of a runtime: one non-blocking curl pass per frame.
class HttpService : public Service {
public:
    HttpService();
    ~HttpService() override;

    // Time-outs given to requests that did not set their own (tests shorten the stall time-out).
    HttpTimeouts defaultTimeouts;

    void poll();
    size_t activeCount() const { return active_.size(); }

private:
    friend class HttpRequest;
    void add(std::shared_ptr<HttpRequest> r);
    void remove(HttpRequest* r);

    void* multi_ = nullptr;  // CURLM*
    int hook_ = 0;
    std::vector<std::shared_ptr<HttpRequest>> active_;
};

}  // namespace engine
