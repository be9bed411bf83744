// The development house-ad server under bad state and bad clients: a counts file it did not write,
// a crowd of slow connections, and more devices than it keeps.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "support/TestRuntime.h"
#include "tools/house-ad-server/HouseAdServer.h"

namespace {

namespace fs = std::filesystem;
using house_ads::HouseAdServer;
using house_ads::ServerOptions;

// options() gives this to the server and post() sends it as access_token, so the two match in the
// requests made here.
const std::string kKey = "test-key";

ServerOptions options(const std::string& dir) {
    ServerOptions o;
    o.catalogue = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/catalogue.json";
    o.countsFile = dir + "/counts.json";
    o.apiKey = kKey;
    o.quiet = true;
    return o;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opens a new connection for each call. The result is true once an HTTP reply of whatever status
// has come back, so ASSERT_TRUE on it proves that the server answered, not that it accepted the
// command.
httplib::Result post(int port, const std::string& cmd, const nlohmann::json& body) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(5, 0);
    return c.Post(("/api/v1/" + cmd + "/?access_token=" + kKey).c_str(), body.dump(), "application/json");
}

TEST(HouseAdServerRobustness, ACountsFileItDidNotWriteIsMovedAsideWithOneLine) {
    // The first five parse as JSON but have the wrong shape: a text or fractional count, devices
    // as a list, a device entry that is a number, and a list at the top. The sixth does not parse.
    const char* files[] = {
        R"({"token":"abc"})",
        R"({"ad-click":1.5})",
        R"({"devices":[1,2]})",
        R"({"devices":{"a":5}})",
        "[1,2,3]",
        "not json at all",
        "",
    };
    for (const char* bytes : files) {
        SCOPED_TRACE(bytes);
        std::string dir = testing_support::makeTempDir("counts-bad");
        ServerOptions o = options(dir);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the server reads them.
        std::ofstream(o.countsFile) << bytes;
        HouseAdServer server(o);
        std::string error;
        // The capture covers start() alone, so the single line counted below is what start()
        // prints about the file it moved aside.
        testing::internal::CaptureStderr();
        bool started = server.start(error);
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started) << error;
        EXPECT_EQ(server.counts().token, 0);
        EXPECT_TRUE(fs::exists(o.countsFile + ".damaged"));
        EXPECT_EQ(readAll(o.countsFile + ".damaged"), bytes);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("is damaged"), std::string::npos) << err;
        ASSERT_TRUE(post(server.port(), "token", {{"device_id", "d1"}}));
        // Stopping first lets batched counts reach the file. The 1 read back shows that counting
        // began again from 0 and that the new file is valid JSON.
        server.stop();
        EXPECT_EQ(nlohmann::json::parse(readAll(o.countsFile)).value("token", 0), 1);
    }
}

TEST(HouseAdServerRobustness, SlowClientsDoNotStarveHealth) {
    std::string dir = testing_support::makeTempDir("counts-slow");
    ServerOptions o = options(dir);
    o.readTimeoutSeconds = 1;
    HouseAdServer server(o);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;

    // Twenty clients that send a request a byte every 0.3 s (each byte within the read time-out),
    // and twenty that connect and send nothing.
    std::atomic<bool> done{false};
    std::vector<int> sockets;
    for (int i = 0; i < 40; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(server.port()));
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        sockets.push_back(fd);
    }
    std::thread loris([&] {
        const std::string request = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        // Past the end of the request text each byte is a 'z', so the X-Slow value keeps growing,
        // the headers never end and these requests never complete. Only the first 20 sockets are
        // fed; the other 20 stay silent.
        for (size_t k = 0; !done; ++k) {
            for (int i = 0; i < 20; ++i) {
                char c = k < request.size() ? request[k] : 'z';
                (void)!::send(sockets[size_t(i)], &c, 1, MSG_NOSIGNAL);
            }
            // The 0.3 s pause is cut into 30 sleeps of 10 ms, so the thread notices done soon and
            // join() does not wait long.
            for (int t = 0; t < 30 && !done; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    httplib::Client c("127.0.0.1", server.port());
    c.set_connection_timeout(1, 0);
    c.set_read_timeout(1, 0);
    for (int i = 0; i < 3; ++i) {
        auto start = std::chrono::steady_clock::now();
        auto res = c.Get("/health");
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(res) << "health did not answer beside the slow clients";
        EXPECT_EQ(res->status, 200);
        EXPECT_LT(took, 1.0);
        EXPECT_TRUE(post(server.port(), "ad-impression", {{"device_id", "d"}}));
    }
    // The thread writes to these descriptors, so it has to be finished before they are closed.
    done = true;
    loris.join();
    for (int fd : sockets) ::close(fd);
}

TEST(HouseAdServerRobustness, DevicesAreBoundedAndWritesBatched) {
    std::string dir = testing_support::makeTempDir("counts-many");
    ServerOptions o = options(dir);
    o.maxDevices = 50;
    o.flushSeconds = 0.5;
    HouseAdServer server(o);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    auto start = std::chrono::steady_clock::now();
    const int devices = 200;
    for (int i = 0; i < devices; ++i)
        ASSERT_TRUE(post(server.port(), "token", {{"device_id", "device-" + std::to_string(i)}, {"fb_token", "t"}}));
    // An id too long to be an id is counted but not kept.
    ASSERT_TRUE(post(server.port(), "token", {{"device_id", std::string(5000, 'x')}}));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    house_ads::Counts c = server.counts();
    // The 200 numbered devices and the over-long id make 201 counted tokens, while the device list
    // stays at its limit of 50.
    EXPECT_EQ(c.token, devices + 1);
    EXPECT_EQ(c.devices.size(), 50u);
    EXPECT_EQ(c.devices.count("device-199"), 1u) << "the latest devices are kept";
    EXPECT_EQ(c.devices.count("device-0"), 0u);
    // Allows one write per flush interval plus two spare. If the posts take 1.2 s, 1.2 / 0.5 is
    // cut to 2, so at most 4 writes for 201 requests.
    EXPECT_LE(server.countsWrites(), int64_t(took / o.flushSeconds) + 2) << "one write per request";
    server.stop();
    auto saved = nlohmann::json::parse(readAll(o.countsFile));
    EXPECT_EQ(saved.value("token", 0), devices + 1);
    EXPECT_EQ(saved["devices"].size(), 50u);
}

}  // namespace
