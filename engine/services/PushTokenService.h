#pragma once
// Stand-in for the push-messaging SDK's token request. A request is worked on a worker thread after
// a short latency and its answer reaches the main thread through the runtime's queue (AsyncWork);
// the token is a random id made once and kept in "push_token" in the data folder, so it stays the
// same across runs, like a device's registration token. The main thread polls the pending result
// (isCompleted) from a routine; the result is guarded, so reading it is safe from any thread.
//
// Tests can make the next requests fail (failNextRequests) to exercise a caller's retries.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

class PushTokenRequest {
public:
    bool isCompleted() const { return completed_.load(std::memory_order_acquire); }
    bool succeeded() const;
    std::string token() const;
    std::string error() const;

private:
    friend class PushTokenService;
    void complete(std::string token, std::string error);
    mutable std::mutex mutex_;
    std::atomic<bool> completed_{false};
    std::string token_, error_;
};

class PushTokenService : public Service {
public:
    static constexpr const char* kFileName = "push_token";

    std::shared_ptr<const PushTokenRequest> requestToken();

    // Simulated service behaviour.
    double latencySeconds = 0.05;
    void failNextRequests(int n) { failures_ += n; }
    int requestCount() const { return requests_; }

private:
    // On a worker: the token or the error.
    static std::pair<std::string, std::string> work(const std::string& path, bool fail, std::mutex& fileMutex);

    std::shared_ptr<std::mutex> fileMutex_ = std::make_shared<std::mutex>();
    int failures_ = 0;
    int requests_ = 0;
};

}  // namespace engine
