/*
 * Answers a push token request from a worker job that reuses the token kept on disk or makes and
 * stores a new one. The caller gets a pending object at once; the job sleeps for the latency, does
 * the file work and posts the answer to the main queue, where the object is completed. Jobs
 * capture copies and the shared file mutex, so they never touch the service's counters.
 */
#include "engine/services/PushTokenService.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/AsyncWork.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StoredIds.h"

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
    // Set last, after the strings are stored: a poller that sees true through the acquire load
    // also sees the final token and error.
    completed_.store(true, std::memory_order_release);
}

std::shared_ptr<const PushTokenRequest> PushTokenService::requestToken() {
    auto r = std::make_shared<PushTokenRequest>();
    // The data folder is read here: the runtime is main-thread only.
    std::string path = Application::persistentDataPath() + "/" + kFileName;
    bool fail = failures_ > 0;
    // A simulated failure is used up when the request is made, not when its job runs, so job
    // timing cannot shift it to another request.
    if (fail) --failures_;
    ++requests_;
    auto queue = AsyncWork::mainQueue();
    WorkerPool* pool = &AsyncWork::pool();
    auto fileLock = fileMutex_;
    AsyncWork::run(
        [r, queue, pool, fileLock, path = std::move(path), fail, latency = latencySeconds] {
            if (!pool->sleepFor(latency)) {
                r->complete({}, "the service shut down");  // nothing drains the queue any more
                return;
            }
            auto [token, error] = work(path, fail, *fileLock);
            queue->post([r, token = std::move(token), error = std::move(error)] { r->complete(token, error); });
        },
        [r](const std::string& reason) { r->complete({}, reason); });
    return r;
}

std::pair<std::string, std::string> PushTokenService::work(const std::string& path, bool fail, std::mutex& fileMutex) {
    if (fail) return {{}, "SERVICE_NOT_AVAILABLE (simulated)"};
    std::lock_guard fileLock(fileMutex);  // one worker at a time touches the token file
    std::string readError;
    // A missing file is the normal first run and stays silent. symlink_status does not follow
    // links, so even a dangling link counts as present and is warned about.
    if (auto kept = Files::readText(path, &readError)) {
        if (stored_ids::isPushToken(*kept)) return {*kept, {}};
        Log::warning("Push token: the kept one is not a token (" + std::to_string(kept->size()) +
                     " bytes); a new one replaces it");
    } else if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        Log::warning("Push token: " + readError + "; a new one replaces it");
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string token = "local:";  // made on this device, not by a messaging server
    for (int i = 0; i < 48; ++i) token += hex[rd() % 16];
    std::string error;
    // A token that could not be stored is withheld, since the next request would make a different
    // one.
    if (!Files::writeTextAtomic(path, token, &error)) return {{}, "cannot keep the token: " + error};
    return {token, {}};
}

}  // namespace engine
