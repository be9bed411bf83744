// Frames while downloads are in flight: the HTTP poll plus the download routines' progress
// reports, and a running Timer. A listening socket that never answers keeps the requests open.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/AppDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpRequest.h"
#include "src/toolkit/FileLib.h"
#include "src/toolkit/Timer.h"
#include "support/AllocCounter.h"

namespace {

struct Host : engine::Component {};

// Accepts connections in the kernel's backlog and never reads or answers.
struct SilentServer {
    int fd = -1, port = 0;
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 64);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentServer() { ::close(fd); }
};

void BM_FrameWithDownloadsInFlight(benchmark::State& state) {
    SilentServer server;
    engine::RuntimeOptions opts = zubby::runtimeOptions();
    opts.dataDir = "/tmp/zubby-bench";
    engine::Runtime rt(opts);
    rt.service<engine::HttpService>().defaultTimeouts.stallSeconds = 3600;
    rt.service<engine::HttpService>().defaultTimeouts.deadlineSeconds = 3600;
    auto* host = engine::GameObject::create("host")->addComponent<Host>();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/x";
    float lastProgress = 0;
    for (int i = 0; i < int(state.range(0)); ++i)
        JRB::Common::FileLib::DownloadText(
            host, url, [](bool, const std::string&) {}, [&](float p) { lastProgress = p; });
    JRB::Common::Timer timer(host);
    timer.Start(1 << 20);
    rt.advanceFrames(10);  // connections made, vectors at capacity
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.step(1.0 / 60.0);
        ++frames;
    }
    benchmark::DoNotOptimize(lastProgress);
    state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(frames);
    state.counters["in_flight"] = double(rt.service<engine::HttpService>().activeCount());
}
BENCHMARK(BM_FrameWithDownloadsInFlight)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
