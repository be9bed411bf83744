#pragma once
// Runs the real zubby binary (headless) and collects what it printed.
#include <string>
#include <vector>

namespace testing_support {

struct ZubbyRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together, in order
    bool contains(const std::string& s) const { return output.find(s) != std::string::npos; }
    int count(const std::string& s) const;
};

// Adds --data-dir with a fresh temporary folder unless args already give one.
ZubbyRun runZubby(const std::vector<std::string>& args, int timeoutSeconds = 240);

}  // namespace testing_support
