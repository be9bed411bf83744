/*
 * Checks that settings reach the disk and come back, that an unreadable settings file is set aside
 * in favour of defaults, and which relative paths count as staying inside a folder. The settings
 * tests each work in a data folder of their own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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
        {"wrong type", "{\"k\": {\"int\": \"three\"}}"},
    };
    for (auto& c : cases) {
        testing_support::TestRuntime t{"settings-corrupt"};
        std::string path = t.dataDir + "/settings.json";
        // Written before the first settings call, since the getInt() below is expected to be the
        // one that meets the bad file and logs the error.
        ASSERT_TRUE(Files::writeTextAtomic(path, c.content));
        LogCapture log;
        // The fallback of 7 matches neither the 4 in the truncated file nor the usual default of
        // 0, so only the caller's default can pass.
        EXPECT_EQ(SettingsStore::getInt("show_ads_count", 7), 7) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Error, "corrupt")) << c.name;
        bool keptAside = false;
        for (auto& e : std::filesystem::directory_iterator(t.dataDir))
            if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) {
                keptAside = Files::readText(e.path().string()) == c.content;
            }
        EXPECT_TRUE(keptAside) << c.name;
        // The store has to stay usable after the bad file was set aside.
        SettingsStore::setInt("show_ads_count", 1);
        EXPECT_EQ(SettingsStore::getInt("show_ads_count"), 1) << c.name;
    }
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
