#pragma once
// A real HTTP server on 127.0.0.1 for network tests: routes are added before start(); handlers
// that must hang (a stalled server) wait on release(), which the destructor calls so the server
// stops at once.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/TestRuntime.h"

namespace testing_support {

class TestHttpServer {
public:
    httplib::Server server;

    TestHttpServer() = default;
    ~TestHttpServer() {
        release();
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Any loopback address (127.0.0.2 stands for an address the clients' rule refuses).
    void start(const std::string& host = "127.0.0.1") {
        host_ = host;
        // One request per connection: a client's idle pooled connection must not hold up stop().
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port(host_);
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://" + host_ + ":" + std::to_string(port_) + path; }

    // Blocks a handler until release() or maxSeconds, whichever comes first.
    void hang(double maxSeconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!released_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void release() { released_ = true; }

private:
    std::thread thread_;
    std::string host_ = "127.0.0.1";
    int port_ = 0;
    std::atomic<bool> released_{false};
};

// A port on 127.0.0.1 that nothing listens on (bound, then closed).
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Runs frames (with a short real pause, so sockets move) until pred holds or the real-time limit.
inline bool runUntil(TestRuntime& t, const std::function<bool()>& pred, double realSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
