#include "engine/services/PushTokenService.h"

#include <cctype>
#include <chrono>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/AsyncWork.h"
#include "engine/core/Files.h"

namespace engine {

bool PushTokenRequest::succeeded() const {
    std::lock_guard lock(mutex_);
    return completed_ && error_.empty() && !token_.empty();
}

std::string PushTokenRequest::token() const {
    std::lock_guard lock(mutex_);
    return token_;
}

std::string PushTokenRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void PushTokenRequest::complete(std::string token, std::string error) {
    {
        std::lock_guard lock(mutex_);
        token_ = std::move(token);
        error_ = std::move(error);
    }
    completed_.store(true, std::memory_order_release);
}

PushTokenService::~PushTokenService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

std::shared_ptr<const PushTokenRequest> PushTokenService::requestToken() {
    auto r = std::make_shared<PushTokenRequest>();
    // The data folder is read here: the runtime is main-thread only.
    std::string path = Application::persistentDataPath() + "/" + kFileName;
    bool fail = failures_ > 0;
    if (fail) --failures_;
    ++requests_;
    workers_.emplace_back([this, r, path = std::move(path), fail, latency = latencySeconds,
                           ticket = AsyncWork::begin()] { work(r, path, fail, latency); });
    return r;
}

static bool looksLikeToken(const std::string& s) {
    if (s.size() < 16) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ':' && c != '_' && c != '-') return false;
    return true;
}

void PushTokenService::work(std::shared_ptr<PushTokenRequest> r, std::string path, bool fail, double latency) {
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::duration<double>(latency), [this] { return stopping_; });
        if (stopping_) {
            lock.unlock();
            r->complete({}, "the service shut down");
            return;
        }
    }
    if (fail) {
        r->complete({}, "SERVICE_NOT_AVAILABLE (simulated)");
        return;
    }
    std::lock_guard fileLock(mutex_);  // one worker at a time touches the token file
    if (auto kept = Files::readText(path); kept && looksLikeToken(*kept)) {
        r->complete(*kept, {});
        return;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string token = "local:";  // made on this device, not by a messaging server
    for (int i = 0; i < 48; ++i) token += hex[rd() % 16];
    std::string error;
    if (!Files::writeTextAtomic(path, token, &error)) {
        r->complete({}, "cannot keep the token: " + error);
        return;
    }
    r->complete(token, {});
}

}  // namespace engine
