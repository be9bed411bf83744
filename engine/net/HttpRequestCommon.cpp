// The parts of HttpRequest that do not depend on the transport (libcurl on the desktop, the
// browser's fetch on the web: engine/net/web/).
#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"

namespace engine {

namespace {

// The length check comes first so one index is valid in both views. The casts matter because
// std::tolower is undefined for negative values, which a plain char holding a UTF-8 byte can have.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const char* toString(HttpResult r) {
    switch (r) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "?";
}

// Upper-casing here lets later exact comparisons, such as the fetch transport's test for "POST",
// also work for a method given as "post".
HttpRequest::HttpRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {
    for (auto& c : method_) c = char(std::toupper(static_cast<unsigned char>(c)));
}

std::shared_ptr<HttpRequest> HttpRequest::create(std::string method, std::string url) {
    // The constructor is private, so std::make_shared could not call it. send() needs the object
    // to be owned by a shared_ptr already.
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(method), std::move(url)));
}

std::shared_ptr<HttpRequest> HttpRequest::post(std::string url, std::string body, std::string contentType) {
    auto r = create("POST", std::move(url));
    r->setBody(std::move(body));
    if (!contentType.empty()) r->setHeader("Content-Type", std::move(contentType));
    return r;
}

// Setting a name again replaces its value whatever the case: "content-type" after post() changes
// the existing "Content-Type" entry and keeps that spelling. A colon in the name is refused too,
// as it would end the name early.
void HttpRequest::setHeader(std::string name, std::string value) {
    // A header value with a line break would let the caller's data inject further headers.
    if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
        Log::error("HttpRequest: refused a header with a line break: " + name);
        return;
    }
    for (auto& h : requestHeaders_)
        if (equalsNoCase(h.first, name)) {
            h.second = std::move(value);
            return;
        }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::send() {
    if (sent_) return;
    // Set before add(), which starts the request at once and may already finish it, for example on
    // a refused address.
    sent_ = true;
    Runtime::current().service<HttpService>().add(shared_from_this());
}

float HttpRequest::downloadProgress() const {
    if (done_ && result_ == HttpResult::Success) return 1.0f;
    if (dlTotal_ <= 0) return 0.0f;
    return std::clamp(float(double(dlNow_) / double(dlTotal_)), 0.0f, 1.0f);
}

float HttpRequest::uploadProgress() const {
    if (done_ && result_ == HttpResult::Success) return 1.0f;
    if (ulTotal_ <= 0) return 0.0f;
    return std::clamp(float(double(ulNow_) / double(ulTotal_)), 0.0f, 1.0f);
}

std::string HttpRequest::responseHeader(std::string_view name) const {
    // With repeated headers the first one stored wins.
    for (auto& h : replyHeaders_)
        if (equalsNoCase(h.first, name)) return h.second;
    return {};
}

bool HttpRequest::isSecureOrLocal(std::string_view url) {
    auto startsNoCase = [&](std::string_view prefix) {
        return url.size() >= prefix.size() && equalsNoCase(url.substr(0, prefix.size()), prefix);
    };
    std::string_view rest;
    bool secure = startsNoCase("https://");
    if (secure)
        rest = url.substr(8);
    else if (startsNoCase("http://"))
        rest = url.substr(7);
    else
        return false;
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // This must precede the tests below: "[::1]:80@other" would pass the bracket test although its
    // host is "other".
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (secure) return true;
    // Handled before the split at the first colon, which would cut this address down to "[:" or
    // less.
    if (authority.starts_with("[::1]")) return authority.size() == 5 || authority[5] == ':';
    std::string_view host = authority.substr(0, authority.find(':'));
    // For "localhost:8080" the host has 9 characters and the port text starts at index 10. A bare
    // "localhost:" is refused.
    if (authority.size() > host.size()) {
        std::string_view port = authority.substr(host.size() + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    return host == "127.0.0.1" || equalsNoCase(host, "localhost");
}

std::string HttpRequest::urlForLog(std::string_view url) {
    // Cut first, so an '@' or '/' inside the query cannot mislead the searches below.
    url = url.substr(0, url.find_first_of("?#"));
    size_t scheme = url.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t at = url.find('@', hostStart);
    size_t pathStart = url.find('/', hostStart);
    // An '@' counts only before the first slash. In "u:p@host/a" it is at 3 and the slash at 8,
    // giving "host/a"; in "host/a@b" it belongs to the path and stays.
    if (at != std::string_view::npos && (pathStart == std::string_view::npos || at < pathStart))
        return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
    return std::string(url);
}

bool HttpRequest::beginStart(HttpService& service) {
    if (!timeoutsSet_) timeouts_ = service.defaultTimeouts;
    // Applied after the defaults are copied, which would otherwise overwrite it.
    if (deadline_) timeouts_.deadlineSeconds = *deadline_;
    started_ = lastProgress_ = std::chrono::steady_clock::now();
    // A rule set by the caller replaces the default check instead of adding to it.
    if (!(rule_ ? rule_(url_) : isSecureOrLocal(url_))) {
        finish(HttpResult::ConnectionError, "Address refused (not https): " + urlForLog(url_));
        return false;
    }
    return true;
}

// The first result stands. A callback raised while the transport is being closed finds done_ set
// and changes nothing.
bool HttpRequest::markDone(HttpResult r, std::string error) {
    if (done_) return false;
    done_ = true;
    result_ = r;
    error_ = std::move(error);
    return true;
}

void HttpRequest::abort() {
    if (done_) return;
    if (!sent_) {
        // Marking it sent makes a later send() do nothing, so a request aborted early never
        // starts.
        sent_ = true;
        finish(HttpResult::DataProcessingError, "Request aborted");
        return;
    }
    if (Runtime::exists())
        if (auto* s = Runtime::current().findService<HttpService>()) s->remove(this);
    finish(HttpResult::DataProcessingError, "Request aborted");
}

}  // namespace engine
