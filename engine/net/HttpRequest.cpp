/*
 * Runs HTTP transfers on libcurl's multi interface without blocking the frame. HttpService::add()
 * starts a request and queues its easy handle; poll(), hooked into the Input phase, drives the
 * transfers, collects finished ones, follows redirects and enforces the time limits. During a
 * transfer libcurl calls back into the request to store the body, headers and progress. Results
 * are set through finish(), which also frees the easy handle, so a handle still in the multi must
 * be removed first. Finished requests leave active_ at the end of poll().
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Separates failures in handling the reply on this side from the rest, which count as connection
// errors. poll() looks at tooLarge_ first, so an oversized reply gets its own message instead of a
// bare write error.
HttpResult classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_WRITE_ERROR:
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_OUT_OF_MEMORY:
            return HttpResult::DataProcessingError;
        default:
            return HttpResult::ConnectionError;
    }
}

// to_string() gives six decimals, so 2.5 goes from "2.500000" to "2.5", and 30 from "30.000000"
// through "30." to "30".
std::string secondsText(double s) {
    std::string t = std::to_string(s);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

}  // namespace

// libcurl does not copy the header list, so the easy handle goes first and the list after it.
HttpRequest::~HttpRequest() {
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

size_t HttpRequest::onWrite(char* ptr, size_t size, size_t n, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    size_t bytes = size * n;
    // Checked before the copy, so data_ never grows past maxBytes_. resetReply() empties data_, so
    // the limit applies to each hop by itself.
    if (r->data_.size() + bytes > r->maxBytes_) {
        r->tooLarge_ = true;
        return 0;  // makes curl stop with a write error
    }
    r->data_.insert(r->data_.end(), ptr, ptr + bytes);
    r->movedBytes_ += bytes;
    return bytes;
}

size_t HttpRequest::onHeader(char* ptr, size_t size, size_t n, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    size_t bytes = size * n;
    r->movedBytes_ += bytes;
    std::string_view line = trim(std::string_view(ptr, bytes));
    if (line.starts_with("HTTP/")) {
        // A new status line (after a redirect or a 100 Continue) starts a new set of headers.
        r->statusLine_ = std::string(line);
        r->replyHeaders_.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits: "X: a:b" becomes "X" and "a:b". The blank line that ends
        // the headers has no colon and is dropped.
        r->replyHeaders_.emplace_back(std::string(trim(line.substr(0, colon))),
                                      std::string(trim(line.substr(colon + 1))));
    }
    return bytes;
}

int HttpRequest::onTransfer(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow) {
    auto* r = static_cast<HttpRequest*>(self);
    // Upload bytes count as progress for the stall check in poll(). Going from 500 to 800 adds
    // 300; a counter that falls back adds nothing.
    if (ulNow != r->ulNow_) r->movedBytes_ += uint64_t(std::max<int64_t>(0, ulNow - r->ulNow_));
    r->dlTotal_ = dlTotal;
    r->dlNow_ = dlNow;
    r->ulTotal_ = ulTotal;
    r->ulNow_ = ulNow;
    return 0;
}

bool HttpRequest::start(HttpService& service) {
    globalInit();
    if (!beginStart(service)) return false;
    CURL* e = curl_easy_init();
    if (!e) {
        finish(HttpResult::DataProcessingError, "cannot create a request");
        return false;
    }
    easy_ = e;
    // poll() gets the request back from this pointer, so the request must outlive its handle's
    // stay in the multi; active_ holds a shared_ptr meanwhile.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop through the address rule (followRedirect).
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts_.connectSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpRequest::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpRequest::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    // Progress callbacks are off by default; without this onTransfer() would not run.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        e, CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t dt, curl_off_t dn, curl_off_t ut, curl_off_t un) {
            return onTransfer(self, dt, dn, ut, un);
        });
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    configure(url_);

    curl_slist* list = nullptr;
    // curl_slist_append() copies the text, so a temporary will do, but the list itself must live
    // as long as the handle uses it, hence headers_.
    for (auto& [k, v] : requestHeaders_) list = curl_slist_append(list, (k + ": " + v).c_str());
    // No "Expect: 100-continue" round trip for small bodies.
    if (!body_.empty()) list = curl_slist_append(list, "Expect:");
    headers_ = list;
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    return true;
}

// Sets what can differ between hops: address, method and body. libcurl copies the URL but only
// keeps a pointer to the POSTFIELDS data, so body_ must not change while the transfer runs. The
// size is given explicitly, so a body may hold zero bytes.
void HttpRequest::configure(const std::string& url) {
    auto* e = static_cast<CURL*>(easy_);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    if (method_ == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (method_ != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method_.c_str());
        if (method_ == "POST" || !body_.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.data());
        }
    }
}

// Clears what the last hop received but leaves movedBytes_ and started_ alone, so the stall
// counter keeps growing and the deadline covers the whole chain of hops.
void HttpRequest::resetReply() {
    data_.clear();
    replyHeaders_.clear();
    statusLine_.clear();
    status_ = 0;
    dlTotal_ = dlNow_ = ulTotal_ = ulNow_ = 0;
    errorBuffer_[0] = 0;
}

// Called from poll() once the easy handle is out of the multi, so the same handle can be
// reconfigured and queued again. Each failure ends in finish(), and poll() then drops the request,
// which is why it can ignore the result.
bool HttpRequest::followRedirect(HttpService& service, const std::string& target) {
    std::string hop = "Redirect from " + urlForLog(effectiveUrl()) + " to " + urlForLog(target);
    if (!followRedirects_) {
        finish(HttpResult::ProtocolError, hop + " refused: this request follows none");
        return false;
    }
    if (redirects_ >= kMaxRedirects) {
        finish(HttpResult::ConnectionError, "Too many redirects (more than " + std::to_string(kMaxRedirects) + ")");
        return false;
    }
    if (!(rule_ ? rule_(target) : isSecureOrLocal(target))) {
        finish(HttpResult::ProtocolError, hop + " refused (not https)");
        return false;
    }
    ++redirects_;
    hopUrl_ = target;
    // 301, 302 and 303 turn a request with a body into a GET, as browsers do; 307 and 308 keep it.
    if (status_ == 303 || ((status_ == 301 || status_ == 302) && method_ == "POST")) {
        method_ = "GET";
        body_.clear();
    }
    // Must come after the method choice above, which reads status_.
    resetReply();
    configure(hopUrl_);
    if (curl_multi_add_handle(static_cast<CURLM*>(service.multi_), static_cast<CURL*>(easy_)) != CURLM_OK) {
        finish(HttpResult::DataProcessingError, "cannot queue the request");
        return false;
    }
    return true;
}

// The handle is freed only when markDone() returns true; nulling easy_ then keeps the destructor
// from freeing it twice.
void HttpRequest::finish(HttpResult r, std::string error) {
    if (!markDone(r, std::move(error))) return;
    if (easy_) {
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------

HttpService::HttpService() {
    globalInit();
    multi_ = curl_multi_init();
    active_.reserve(16);
    hook_ = Runtime::current().addHook(FramePhase::Input, [this] { poll(); });
}

HttpService::~HttpService() {
    if (Runtime::exists()) Runtime::current().removeHook(hook_);
    auto* m = static_cast<CURLM*>(multi_);
    // Handles leave the multi before finish() frees them, and the multi itself is cleaned up last,
    // the order libcurl asks for.
    for (auto& r : active_) {
        if (r->easy_) curl_multi_remove_handle(m, static_cast<CURL*>(r->easy_));
        r->finish(HttpResult::ConnectionError, "Request aborted: the engine shut down");
    }
    active_.clear();
    if (m) curl_multi_cleanup(m);
}

void HttpService::add(std::shared_ptr<HttpRequest> r) {
    if (!multi_) {
        r->finish(HttpResult::DataProcessingError, "HTTP is unavailable");
        return;
    }
    if (!r->start(*this)) return;
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_)) != CURLM_OK) {
        r->finish(HttpResult::DataProcessingError, "cannot queue the request");
        return;
    }
    // Only a request whose handle the multi accepted is kept; one that fails earlier never enters
    // active_.
    active_.push_back(std::move(r));
}

// Takes the request out without finishing it: no result is set here, and its handle stays with it
// until finish() or the destructor.
void HttpService::remove(HttpRequest* r) {
    for (auto it = active_.begin(); it != active_.end(); ++it)
        if (it->get() == r) {
            if (r->easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
            // Keep the request alive past the erase: the caller still holds it, but be safe.
            auto keep = std::move(*it);
            active_.erase(it);
            return;
        }
}

void HttpService::poll() {
    if (active_.empty()) return;
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
        if (!r) continue;
        // Copied now, because msg is no longer valid once its handle is removed from the multi.
        CURLcode code = msg->data.result;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r->status_);
        curl_multi_remove_handle(m, msg->easy_handle);
        // libcurl resolves the Location header to an absolute URL. A 3xx without one, such as a
        // 304, falls through and ends as Success.
        if (code == CURLE_OK && r->status_ >= 300 && r->status_ < 400) {
            char* location = nullptr;
            curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_REDIRECT_URL, &location);
            if (location && *location) {
                r->followRedirect(*this, location);
                continue;
            }
        }
        if (code == CURLE_OK) {
            if (r->status_ >= 400) {
                std::string line = r->statusLine_.empty() ? "HTTP " + std::to_string(r->status_) : r->statusLine_;
                r->finish(HttpResult::ProtocolError, line);
            } else {
                r->finish(HttpResult::Success, {});
            }
        } else if (r->tooLarge_) {
            r->finish(HttpResult::DataProcessingError,
                      "Reply larger than " + std::to_string(r->maxBytes_ >> 20) + " MiB, dropped");
        } else {
            std::string why = curl_easy_strerror(code);
            if (r->errorBuffer_[0]) why += ": " + std::string(trim(r->errorBuffer_));
            r->finish(classify(code), why);
        }
    }

    auto now = std::chrono::steady_clock::now();
    // Requests finished above stay in the list until the erase below, with easy_ already null, so
    // they are skipped.
    for (auto& r : active_) {
        if (r->done_) continue;
        double deadline = r->timeouts_.deadlineSeconds;
        // A deadline of 0 or less means none. It runs from started_ whatever arrives, while the
        // stall limit below starts over whenever movedBytes_ has changed since the last check.
        if (deadline > 0 && std::chrono::duration<double>(now - r->started_).count() > deadline) {
            curl_multi_remove_handle(m, static_cast<CURL*>(r->easy_));
            r->finish(HttpResult::ConnectionError,
                      "Request ended at its deadline: not complete after " + secondsText(deadline) + " s");
            continue;
        }
        if (r->movedBytes_ != r->movedAtLastCheck_) {
            r->movedAtLastCheck_ = r->movedBytes_;
            r->lastProgress_ = now;
        } else if (std::chrono::duration<double>(now - r->lastProgress_).count() > r->timeouts_.stallSeconds) {
            curl_multi_remove_handle(m, static_cast<CURL*>(r->easy_));
            r->finish(HttpResult::ConnectionError,
                      "Request timed out: nothing received for " + secondsText(r->timeouts_.stallSeconds) + " s");
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<HttpRequest>& r) { return r->done_; });
}

}  // namespace engine
