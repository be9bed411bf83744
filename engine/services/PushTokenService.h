#pragma once
// Stand-in for the push-messaging SDK's token request. A request answers on a worker thread after
// a short latency; the token is a random id made once and kept in "push_token" in the data folder,
// so it stays the same across runs, like a device's registration token. The main thread polls the
// pending result (isCompleted) from a routine; the result is guarded, so reading it is safe from
// any thread.
//
// Tests can make the next requests fail (failNextRequests) to exercise a caller's retries.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

    PushTokenService() = default;
    ~PushTokenService() override;

    std::shared_ptr<const PushTokenRequest> requestToken();

    // Simulated service behaviour.
    double latencySeconds = 0.05;
    void failNextRequests(int n) { failures_ += n; }
    int requestCount() const { return requests_; }

private:
    void work(std::shared_ptr<PushTokenRequest> r, std::string path, bool fail, double latency);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    int failures_ = 0;
    int requests_ = 0;
};

}  // namespace engine
