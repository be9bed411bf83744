#include "support/RunZubby.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/TestRuntime.h"

namespace testing_support {

int ZubbyRun::count(const std::string& s) const {
    int n = 0;
    for (size_t p = output.find(s); p != std::string::npos; p = output.find(s, p + 1)) ++n;
    return n;
}

static std::string quote(const std::string& a) {
    std::string q = "'";
    for (char c : a) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

// The game fetches house adverts from the development house-ad server. Unless the caller names a
// server (ZUBBY_HOUSE_ADS_URL), the runs of this test program share one of their own on a free
// loopback port, stopped when the program ends, so no run reaches for a server that is not there.
static void ensureHouseAdServer() {
    static bool tried = false;
    if (tried || std::getenv("ZUBBY_HOUSE_ADS_URL")) return;
    tried = true;
    std::string bin = std::string(ZUBBY_BINARY_DIR) + "/tools/house-ad-server/house-ad-server";
    if (!std::filesystem::exists(bin)) return;
    std::string dir = makeTempDir("e2e-house-ads");
    std::string portFile = dir + "/port", counts = dir + "/counts.json";
    pid_t pid = ::fork();
    if (pid < 0) return;
    if (pid == 0) {
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
        ::execl(bin.c_str(), bin.c_str(), "--port", "0", "--port-file", portFile.c_str(), "--counts", counts.c_str(),
                "--quiet", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    static struct Stop {
        pid_t pid = 0;
        ~Stop() {
            if (pid > 0 && ::kill(pid, SIGTERM) == 0) ::waitpid(pid, nullptr, 0);
        }
    } stop;
    stop.pid = pid;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int port = 0;
    while (port == 0 && std::chrono::steady_clock::now() < end) {
        std::ifstream(portFile) >> port;
        if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port > 0) ::setenv("ZUBBY_HOUSE_ADS_URL", ("http://127.0.0.1:" + std::to_string(port) + "/api/v1").c_str(), 1);
}

ZubbyRun runZubby(const std::vector<std::string>& args, int timeoutSeconds) {
    ensureHouseAdServer();
    std::string cmd = "timeout " + std::to_string(timeoutSeconds) + " " + quote(std::string(ZUBBY_BINARY_DIR) + "/zubby");
    bool hasDataDir = std::find(args.begin(), args.end(), "--data-dir") != args.end();
    std::string dir;
    if (!hasDataDir) {
        dir = makeTempDir("e2e");
        cmd += " --data-dir " + quote(dir);
    }
    for (auto& a : args) cmd += " " + quote(a);
    cmd += " 2>&1";
    ZubbyRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return run;
}

}  // namespace testing_support
