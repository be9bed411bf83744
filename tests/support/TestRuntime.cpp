#include "support/TestRuntime.h"

#include <unistd.h>

#include <atomic>

#include "app/AppDescription.h"
#include "engine/core/MainThread.h"

namespace testing_support {

std::string makeTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates calls
    // within one.
    auto dir = std::filesystem::temp_directory_path() /
               ("zubby-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

static engine::RuntimeOptions withDir(engine::RuntimeOptions o, const std::string& dir) {
    // A folder named by the caller is kept and is not the one the destructor deletes.
    if (o.dataDir.empty()) o.dataDir = dir;
    // Options that name no application get the game's, so tests see its layers and resources.
    if (o.app.identifier == engine::AppDescription{}.identifier) o.app = zubby::appDescription();
    return o;
}

// Every test runs with the main-thread checks on, as a debug build does.
TestRuntime::TestRuntime(const std::string& tag, engine::RuntimeOptions opts)
    : dataDir(makeTempDir(tag)), runtime(withDir(opts, dataDir)) {
    engine::threads::setChecking(true);
}

TestRuntime::~TestRuntime() {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testing_support
