#pragma once
// A fresh headless runtime per test, with its data folder in a private temporary directory.
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"

namespace testing_support {

std::string makeTempDir(const std::string& tag);

struct TestRuntime {
    std::string dataDir;
    engine::Runtime runtime;
    explicit TestRuntime(const std::string& tag = "test", engine::RuntimeOptions opts = {});
    ~TestRuntime();
    void frames(int n) { runtime.advanceFrames(n); }
    void seconds(double s) { runtime.advance(s); }
};

}  // namespace testing_support
