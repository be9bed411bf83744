/*
 * Runs the game binary through a shell under a time limit and returns its combined output and exit
 * code. Before the run it starts a local house-ad server if the environment names none, and passes
 * the address on as a variable of that one command. Servers are kept in static state, one per
 * catalogue choice, and are reused by later runs until the program exits.
 */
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

// Moves on by one character after a match, so overlapping matches count: "aa" is found twice in
// "aaa".
int ZubbyRun::count(const std::string& s) const {
    int n = 0;
    for (size_t p = output.find(s); p != std::string::npos; p = output.find(s, p + 1)) ++n;
    return n;
}

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
static std::string quote(const std::string& a) {
    std::string q = "'";
    for (char c : a) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// The game fetches house adverts from the development house-ad server. Unless the caller names a
// server (ZUBBY_HOUSE_ADS_URL), the runs of this test program share one of their own on a free
// loopback port (one per catalogue), stopped when the program ends, so no run reaches for a server
// that is not there. Returns its address, empty when none could be started.
static std::string houseAdServer(HouseAds which) {
    static std::string urls[2];
    static bool tried[2] = {false, false};
    const int k = which == HouseAds::None ? 1 : 0;
    if (tried[k]) return urls[k];
    // Set before the attempt, so a failed start is remembered as an empty address and later runs
    // do not wait for it again.
    tried[k] = true;
    std::string bin = std::string(ZUBBY_BINARY_DIR) + "/tools/house-ad-server/house-ad-server";
    if (!std::filesystem::exists(bin)) return "";
    std::string dir = makeTempDir("e2e-house-ads");
    std::string portFile = dir + "/port", counts = dir + "/counts.json";
    std::string catalogue;
    if (which == HouseAds::None) {
        catalogue = dir + "/catalogue.json";
        // The temporary stream closes at the end of the statement, so the catalogue is fully
        // written before the server starts.
        std::ofstream(catalogue) << "{\"ad_count\": 0, \"ads\": []}\n";
    }
    // Made before the fork: the child only execs.
    std::vector<const char*> argv{bin.c_str(), "--port",       "0",      "--port-file", portFile.c_str(),
                                  "--counts",  counts.c_str(), "--quiet"};
    if (!catalogue.empty()) argv.insert(argv.end(), {"--catalogue", catalogue.c_str()});
    // execv needs a null pointer as the end of the list. The other entries point into the strings
    // above, which must stay unchanged until the fork.
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return "";
    // If the exec fails the child leaves through _exit, which skips the static destructors and
    // stream buffers it copied from the test program.
    if (pid == 0) {
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
        ::execv(bin.c_str(), const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    static struct Stop {
        pid_t pids[2] = {0, 0};
        ~Stop() {
            // The pid > 0 test skips unused slots; kill with 0 would signal the test program's
            // whole process group. waitpid then reaps the stopped server.
            for (pid_t pid : pids)
                if (pid > 0 && ::kill(pid, SIGTERM) == 0) ::waitpid(pid, nullptr, 0);
        }
    } stop;
    stop.pids[k] = pid;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int port = 0;
    // Polls the port file every 10 ms for up to 5 seconds. Until the file can be read port stays
    // 0, and if time runs out the address stays empty.
    while (port == 0 && std::chrono::steady_clock::now() < end) {
        std::ifstream(portFile) >> port;
        if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port > 0) urls[k] = "http://127.0.0.1:" + std::to_string(port) + "/api/v1";
    return urls[k];
}

ZubbyRun runZubby(const std::vector<std::string>& args, int timeoutSeconds, HouseAds houseAds) {
    std::string cmd;
    // A server named in the environment is inherited by the game, and houseAds then has no effect.
    if (!std::getenv("ZUBBY_HOUSE_ADS_URL")) {
        std::string url = houseAdServer(houseAds);
        if (!url.empty()) cmd = "ZUBBY_HOUSE_ADS_URL=" + quote(url) + " ";
    }
    // On expiry timeout ends the game and exits with 124, which becomes the run's exit code.
    cmd += "timeout " + std::to_string(timeoutSeconds) + " " + quote(std::string(ZUBBY_BINARY_DIR) + "/zubby");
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
    // dir is set only when the folder was made here, so a data folder given by the caller is left
    // for it to inspect.
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return run;
}

}  // namespace testing_support
