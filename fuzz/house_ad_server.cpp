// The development house-ad server's request handling: each input is sent as raw bytes on a fresh
// loopback connection to one server started in process, and the reply read to its end.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/house-ad-server/HouseAdServer.h"

namespace {

house_ads::HouseAdServer* server() {
    static house_ads::HouseAdServer* s = [] {
        std::string dir = "/tmp/zubby-fuzz-server-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        house_ads::ServerOptions o;
        o.catalogue = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/catalogue.json";
        o.countsFile = dir + "/counts.json";
        o.apiKey = "fuzz-key";
        o.quiet = true;
        o.stallSeconds = 0.1;
        auto* made = new house_ads::HouseAdServer(o);
        std::string error;
        if (!made->start(error)) {
            std::fprintf(stderr, "house-ad-server did not start: %s\n", error.c_str());
            std::abort();
        }
        return made;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int port = server()->port();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        size_t sent = 0;
        while (sent < size) {
            ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        ::shutdown(fd, SHUT_WR);
        char buf[65536];
        size_t got = 0;
        // Replies are small, but a file download may be large: read a bounded amount.
        while (got < (size_t(4) << 20)) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got += size_t(n);
        }
    }
    ::close(fd);
    return 0;
}
