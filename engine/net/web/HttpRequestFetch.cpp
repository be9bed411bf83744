// HttpRequest's transport in the browser: Emscripten's fetch (an XMLHttpRequest underneath), so
// the browser's own rules hold (CORS, mixed content, its certificate checks). Answers arrive on
// the main thread from the browser's event loop between frames; poll() only ends stalled requests.
// Limits: the reply is held by the browser until it ends, and the byte cap is enforced from the
// progress events. The address rule is checked on the first address only: the browser follows
// redirects itself (under its CORS and mixed-content rules), so setFollowRedirects(false) and the
// rule cannot stop a hop here, and redirects() stays 0.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"

namespace engine {

namespace {

std::string secondsText(double s) {
    std::string t = std::to_string(s);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

emscripten_fetch_t* fetchOf(void* p) { return static_cast<emscripten_fetch_t*>(p); }

}  // namespace

HttpRequest::~HttpRequest() {
    done_ = true;  // closing a running fetch calls its error handler at once
    if (easy_) emscripten_fetch_close(fetchOf(easy_));
    delete[] static_cast<const char**>(headers_);
}

void HttpRequest::finish(HttpResult r, std::string error) {
    if (!markDone(r, std::move(error))) return;
    if (easy_) {
        emscripten_fetch_t* f = fetchOf(easy_);
        easy_ = nullptr;
        emscripten_fetch_close(f);
    }
}

bool HttpRequest::start(HttpService& service) {
    if (!beginStart(service)) return false;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method_.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.userData = this;
    auto* list = new const char*[requestHeaders_.size() * 2 + 1];
    size_t n = 0;
    for (auto& [k, v] : requestHeaders_) {
        list[n++] = k.c_str();
        list[n++] = v.c_str();
    }
    list[n] = nullptr;
    headers_ = list;
    attr.requestHeaders = list;
    if (!body_.empty() || method_ == "POST") {
        attr.requestData = body_.data();
        attr.requestDataSize = body_.size();
    }
    attr.onsuccess = [](emscripten_fetch_t* f) { static_cast<HttpRequest*>(f->userData)->onDone(f, true); };
    attr.onerror = [](emscripten_fetch_t* f) { static_cast<HttpRequest*>(f->userData)->onDone(f, false); };
    attr.onprogress = [](emscripten_fetch_t* f) {
        auto* r = static_cast<HttpRequest*>(f->userData);
        if (r->done_) return;
        r->dlTotal_ = int64_t(f->totalBytes);
        r->dlNow_ = int64_t(f->dataOffset + f->numBytes);
        r->movedBytes_ = uint64_t(std::max<int64_t>(0, r->dlNow_)) + 1;
        if (uint64_t(r->dlNow_) > r->maxBytes_ || (f->totalBytes > 0 && f->totalBytes > r->maxBytes_)) {
            r->tooLarge_ = true;
            r->finish(HttpResult::DataProcessingError,
                      "Reply larger than " + std::to_string(r->maxBytes_ >> 20) + " MiB, dropped");
        }
    };
    ulTotal_ = int64_t(body_.size());
    easy_ = emscripten_fetch(&attr, url_.c_str());
    if (!easy_ && !done_) {
        finish(HttpResult::DataProcessingError, "cannot create a request");
        return false;
    }
    return !done_;
}

void HttpRequest::onDone(void* fetch, bool ok) {
    if (done_) return;
    auto* f = fetchOf(fetch);
    status_ = long(f->status);
    statusLine_ = f->statusText;
    if (f->data && f->numBytes > 0) {
        if (uint64_t(f->numBytes) > maxBytes_) {
            finish(HttpResult::DataProcessingError,
                   "Reply larger than " + std::to_string(maxBytes_ >> 20) + " MiB, dropped");
            return;
        }
        data_.assign(f->data, f->data + f->numBytes);
    }
    size_t headerBytes = emscripten_fetch_get_response_headers_length(f);
    if (headerBytes > 0 && headerBytes < (size_t(1) << 20)) {
        std::string raw(headerBytes + 1, '\0');
        emscripten_fetch_get_response_headers(f, raw.data(), raw.size());
        raw.resize(headerBytes);
        size_t pos = 0;
        while (pos < raw.size()) {
            size_t end = raw.find('\n', pos);
            if (end == std::string::npos) end = raw.size();
            std::string line = raw.substr(pos, end - pos);
            pos = end + 1;
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            size_t v = line.find_first_not_of(' ', colon + 1);
            replyHeaders_.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
        }
    }
    ulNow_ = ulTotal_;
    if (ok) {
        finish(HttpResult::Success, {});
    } else if (status_ >= 400) {
        finish(HttpResult::ProtocolError,
               "HTTP " + std::to_string(status_) + (statusLine_.empty() ? "" : " " + statusLine_));
    } else {
        // The browser tells no more than this (refused, unresolved, blocked by CORS, cut off).
        finish(HttpResult::ConnectionError, "Could not connect: the browser refused or lost the request");
    }
}

// ---------------------------------------------------------------------------------------------

HttpService::HttpService() {
    active_.reserve(16);
    hook_ = Runtime::current().addHook(FramePhase::Input, [this] { poll(); });
}

HttpService::~HttpService() {
    if (Runtime::exists()) Runtime::current().removeHook(hook_);
    for (auto& r : active_) r->finish(HttpResult::ConnectionError, "Request aborted: the engine shut down");
    active_.clear();
}

void HttpService::add(std::shared_ptr<HttpRequest> r) {
    if (!r->start(*this)) return;
    active_.push_back(std::move(r));
}

void HttpService::remove(HttpRequest* r) {
    for (auto it = active_.begin(); it != active_.end(); ++it)
        if (it->get() == r) {
            auto keep = std::move(*it);
            active_.erase(it);
            return;
        }
}

void HttpService::poll() {
    if (active_.empty()) return;
    auto now = std::chrono::steady_clock::now();
    for (auto& r : active_) {
        if (r->done_) continue;
        const double deadline = r->timeouts_.deadlineSeconds;
        if (deadline > 0 && std::chrono::duration<double>(now - r->started_).count() > deadline) {
            r->finish(HttpResult::ConnectionError,
                      "Request ended at its deadline: not complete after " + secondsText(deadline) + " s");
            continue;
        }
        // Before the first byte the connect time-out counts too.
        const double limit = r->timeouts_.stallSeconds + (r->movedBytes_ == 0 ? r->timeouts_.connectSeconds : 0);
        if (r->movedBytes_ != r->movedAtLastCheck_) {
            r->movedAtLastCheck_ = r->movedBytes_;
            r->lastProgress_ = now;
        } else if (std::chrono::duration<double>(now - r->lastProgress_).count() > limit) {
            r->finish(HttpResult::ConnectionError,
                      "Request timed out: nothing received for " + secondsText(limit) + " s");
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<HttpRequest>& r) { return r->done_; });
}

}  // namespace engine
