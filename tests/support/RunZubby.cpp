#include "support/RunZubby.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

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

ZubbyRun runZubby(const std::vector<std::string>& args, int timeoutSeconds) {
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
