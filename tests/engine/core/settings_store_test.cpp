#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

TEST(SettingsStoreTest, ValueSurvivesAProcessRestart) {
    std::string dir = testing_support::makeTempDir("settings");
    // Writing in a child process means the parent can get the values only from disk, not from
    // state left in memory. The fork comes before the parent creates its own Runtime.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        RuntimeOptions o;
        o.dataDir = dir;
        {
            // The inner scope destroys the Runtime before _exit(), which runs no destructors and
            // also keeps the child out of the test runner's own shutdown.
            Runtime rt(o);
            SettingsStore::setInt("show_ads_count", 3);
            SettingsStore::setFloat("volume", 0.5f);
            SettingsStore::setString("default_title_vey", "Zubby \"Train\"");
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    RuntimeOptions o;
    o.dataDir = dir;
    Runtime rt(o);
    EXPECT_EQ(SettingsStore::getInt("show_ads_count"), 3);
    EXPECT_FLOAT_EQ(SettingsStore::getFloat("volume"), 0.5f);
    EXPECT_EQ(SettingsStore::getString("default_title_vey"), "Zubby \"Train\"");
    EXPECT_TRUE(SettingsStore::hasKey("volume"));
    SettingsStore::deleteKey("volume");
    EXPECT_FALSE(SettingsStore::hasKey("volume"));
    EXPECT_EQ(SettingsStore::getInt("missing"), 0) << "integers default to 0";
    std::filesystem::remove_all(dir);
}

TEST(SettingsStoreTest, CorruptFileIsKeptAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        std::string content;
    };
    std::vector<Case> cases = {
        {"truncated", "{\"show_ads_count\": {\"int\": 4"},
        {"not json", "\x01\x02garbage"},
        {"wrong shape", "[1, 2, 3]"},
    };
    for (auto& c : cases) {
        testing_support::TestRuntime t{"settings-corrupt"};
        std::string path = t.dataDir + "/settings.json";
        ASSERT_TRUE(Files::writeTextAtomic(path, c.content));
        LogCapture log;
        EXPECT_EQ(SettingsStore::getInt("show_ads_count", 7), 7) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Error, "corrupt")) << c.name;
        bool keptAside = false;
        for (auto& e : std::filesystem::directory_iterator(t.dataDir))
            if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) {
                keptAside = Files::readText(e.path().string()) == c.content;
            }
        EXPECT_TRUE(keptAside) << c.name;
        SettingsStore::setInt("show_ads_count", 1);
        EXPECT_EQ(SettingsStore::getInt("show_ads_count"), 1) << c.name;
    }
}

// One value that does not fit is refused on its own: the others load, a save writes no null, and
// the next start finds a whole store.
TEST(SettingsStoreTest, AnEntryThatDoesNotFitIsRefusedAloneAndNeverPoisonsTheStore) {
    struct Case {
        const char* name;
        const char* entry;
    };
    std::vector<Case> cases = {
        {"float of 1e39", R"({"float": 1e39})"},
        {"float just past float", R"({"float": -3.5e38})"},
        {"int past 32 bits", R"({"int": 3000000000})"},
        {"negative int past 32 bits", R"({"int": -3000000000})"},
        {"int past 64 bits", R"({"int": 184467440737095516150})"},
        {"string as int", R"({"int": "three"})"},
        {"float as int", R"({"int": 1.5})"},
        {"unknown type", R"({"double": 1})"},
        {"two values", R"({"int": 1, "float": 2})"},
        {"no object", R"(12)"},
    };
    for (auto& c : cases) {
        testing_support::TestRuntime t{"settings-entry"};
        std::string path = t.dataDir + "/settings.json";
        ASSERT_TRUE(Files::writeTextAtomic(path, std::string(R"({"limit": {"float": 20.5}, "bad": )") + c.entry +
                                                     R"(, "show_ads_count": {"int": 4}})"));
        LogCapture log;
        EXPECT_FLOAT_EQ(SettingsStore::getFloat("bad", 9), 9) << c.name;
        EXPECT_EQ(SettingsStore::getInt("bad", 9), 9) << c.name;
        EXPECT_FLOAT_EQ(SettingsStore::getFloat("limit"), 20.5f) << c.name;
        EXPECT_EQ(SettingsStore::getInt("show_ads_count"), 4) << c.name;
        EXPECT_EQ(log.count("refused the entry \"bad\""), 1) << c.name;
        EXPECT_FALSE(log.contains("corrupt")) << c.name;
        SettingsStore::setInt("show_ads_count", 5);
        auto saved = Files::readText(path);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->find("null"), std::string::npos) << *saved;
        EXPECT_EQ(saved->find("\"bad\""), std::string::npos) << *saved;
    }
}

TEST(SettingsStoreTest, ANonFiniteFloatIsNeverStored) {
    testing_support::TestRuntime t{"settings-inf"};
    SettingsStore::setFloat("limit", 3);
    LogCapture log;
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        SettingsStore::setFloat("limit", bad);
    EXPECT_EQ(log.count("not a finite number"), 3);
    EXPECT_FLOAT_EQ(SettingsStore::getFloat("limit"), 3);
    auto saved = Files::readText(SettingsStore::filePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->find("null"), std::string::npos) << *saved;
}

// A FIFO (or any file that is not a regular one) in the store's place is refused at once; the
// store starts with defaults and the first save puts a real file there.
TEST(SettingsStoreTest, AFifoAsTheStoreIsRefusedWithoutBlocking) {
    testing_support::TestRuntime t{"settings-fifo"};
    ASSERT_EQ(mkfifo(SettingsStore::filePath().c_str(), 0644), 0);
    LogCapture log;
    // The store is main-thread only: a watchdog frees a blocked open() by opening the other end.
    std::atomic<bool> done{false}, freed{false};
    std::string path = SettingsStore::filePath();
    std::thread watchdog([&] {
        for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done) return;
        freed = true;
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    int value = SettingsStore::getInt("show_ads_count", 7);
    done = true;
    watchdog.join();
    EXPECT_FALSE(freed) << "opening the store blocked on the FIFO";
    EXPECT_EQ(value, 7);
    EXPECT_EQ(log.count("not a regular file"), 1);
    SettingsStore::setInt("show_ads_count", 1);
    EXPECT_TRUE(Files::exists(SettingsStore::filePath()));
}

TEST(FilesTest, ShortPathsThatLeaveTheFolderAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    // "a/.." resolves to the folder itself and is still refused, so a path needs more than not
    // climbing out to be accepted.
    for (auto c : std::vector<Case>{{"default_icon.png", true},
                                    {"ads/temp_video_1.mp4", true},
                                    {"", false},
                                    {"/etc/passwd", false},
                                    {"../outside", false},
                                    {"ads/../../x", false},
                                    {"a/..", false}}) {
        EXPECT_EQ(Files::isSafeShortPath(c.path), c.safe) << c.path;
    }
}

}  // namespace
