// kill -9 at random moments while the default house advert is being replaced: the next start
// must find one whole advert (the old one or the new one), never a title with another's pictures
// or a missing video.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/DefaultAssetsStore.h"
#include "support/TestRuntime.h"

using namespace JRB::Ads;
namespace fs = std::filesystem;

namespace {

// Holds the expected bytes of one advert in memory, so that whatever a kill leaves on disk can be
// compared with it piece by piece. The video's path is relative to the data directory.
struct Advert {
    std::string title, url;
    std::vector<uint8_t> icon, banner, video;
    std::string videoShortPath;
};

// The order picks the path the clip is cached under, so the two adverts need different orders to
// keep both clips on disk together.
Advert load(const std::string& app, const std::string& title, int order) {
    std::string src = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files/";
    return {title,
            "https://play.google.com/store/apps/details?id=zubby.pebbleton." + app,
            *engine::Files::readBytes(src + "icon_" + app + ".png"),
            *engine::Files::readBytes(src + "banner_" + app + ".png"),
            *engine::Files::readBytes(src + "video_" + app + ".mp4"),
            ConstValue::GetVideoClipShortPath(order)};
}

engine::RuntimeOptions in(const std::string& dir) {
    engine::RuntimeOptions o;
    o.dataDir = dir;
    return o;
}

TEST(DefaultAdvertKillTest, KillNineWhileReplacingNeverLeavesAMixedOrTornDefault) {
    std::string dir = testing_support::makeTempDir("veyads-kill");
    const Advert ads[2] = {load("paint", "Zubby Paints", 0), load("music", "Moffle's Music Band", 1)};
    {
        // This runtime ends with its block, before the first fork, so no child starts with a copy
        // of a live one.
        engine::Runtime rt(in(dir));
        // Replace takes the pictures as bytes but the video as a path, so both clips have to be on
        // disk before the first replacement.
        for (const Advert& a : ads) ASSERT_TRUE(engine::Files::writeBytesAtomic(dir + "/" + a.videoShortPath, a.video));
        std::string error;
        ASSERT_TRUE(DefaultAssetsStore::Replace(ads[0].icon, ads[0].banner, ads[0].videoShortPath, ads[0].title,
                                                ads[0].url, error));
    }
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 rng(1234);
    int interrupted = 0;
    for (int round = 0; round < 30; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::Log::setConsoleEnabled(false);
            engine::Runtime rt(in(dir));
            std::string error;
            // Even rounds begin with ads[0] and odd ones with ads[1]; after that the adverts
            // alternate until the kill ends the loop.
            for (int i = round;; ++i) {
                const Advert& a = ads[i % 2];
                DefaultAssetsStore::Replace(a.icon, a.banner, a.videoShortPath, a.title, a.url, error);
            }
            ::_exit(0);
        }
        ::usleep(useconds_t(std::uniform_int_distribution<int>(2000, 40000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::Runtime rt(in(dir));
        // A journal or a .next file shows that the kill landed inside a replacement. This has to
        // be looked at before Recover, which is expected to clear both away.
        bool halfway = fs::exists(dir + "/" + DefaultAssetsStore::JournalPath);
        for (auto& e : fs::directory_iterator(dir)) halfway = halfway || e.path().extension() == ".next";
        interrupted += halfway;
        DefaultAssetsStore::Recover();  // what the house-ad manager runs before it reads the default

        std::string title = engine::SettingsStore::getString(ConstValue::DefaultTitleKey);
        // The title decides which advert every other piece must belong to; a title matching
        // neither stops the test.
        const Advert* a = title == ads[0].title ? &ads[0] : title == ads[1].title ? &ads[1] : nullptr;
        ASSERT_NE(a, nullptr) << "round " << round << ": title '" << title << "'";
        SCOPED_TRACE("round " + std::to_string(round) + ": " + title);
        EXPECT_EQ(engine::SettingsStore::getString(ConstValue::DefaultUrlGameKey), a->url);
        // A missing file compares as empty bytes and fails the check, instead of dereferencing an
        // empty optional.
        EXPECT_EQ(engine::Files::readBytes(dir + "/default_icon.png").value_or(std::vector<uint8_t>{}), a->icon);
        EXPECT_EQ(engine::Files::readBytes(dir + "/default_banner.png").value_or(std::vector<uint8_t>{}), a->banner);
        EXPECT_EQ(engine::Files::readBytes(dir + "/default_video.mp4").value_or(std::vector<uint8_t>{}), a->video);
        EXPECT_FALSE(fs::exists(dir + "/" + DefaultAssetsStore::JournalPath));
        for (auto& e : fs::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            // Fails just for names that both start with default_ and contain .tmp:
            // default_icon.png.tmp would fail, while a temporary file of some other store may
            // stay.
            EXPECT_TRUE(n.find(".tmp") == std::string::npos || n.rfind("default_", 0) != 0) << n;
            EXPECT_NE(e.path().extension(), ".next") << n;
        }
    }
    // The kills did land inside replacements (not only between them).
    EXPECT_GT(interrupted, 0);
}

}  // namespace
