/*
 * Tests video playback on two levels: a player component driven by stepping frames of a test
 * runtime, and the decoder called directly. The fixture puts a player and a raw image on one
 * object, and prepareAndWait() must succeed before playing means anything. From there the tests
 * compare the frames shown with the time that passed, through pause, stop, looping and frozen game
 * time. Others feed in damaged or oversized files and count the log lines, and the last checks how
 * playing affects the runtime's calm state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The figures in these tests belong to this clip: 640x360, 24 frames per second, 5 s, so 120
// frames. Replacing the clip means changing them too.
const std::string kVideo = std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files/video_paint.mp4";

// A file that cannot be opened reads as an empty string, so callers that need content check the
// size.
std::string readAll(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct VideoFixture : ::testing::Test {
    testing_support::TestRuntime t{"video"};
    GameObject* go = nullptr;
    VideoPlayer* player = nullptr;
    RawImage* image = nullptr;

    void SetUp() override {
        go = GameObject::createUI("Video");
        image = go->addComponent<RawImage>();
        player = go->addComponent<VideoPlayer>();
    }
    // Stops at success, at failure or after maxFrames. A false result can therefore mean a timeout
    // as well, which is why the bad-file test also asks hasFailed().
    bool prepareAndWait(const std::string& path, int maxFrames = 120) {
        player->url = path;
        player->prepare();
        for (int i = 0; i < maxFrames && !player->isPrepared() && !player->hasFailed(); ++i) t.frames(1);
        return player->isPrepared();
    }
    // Looks at red, green and blue and skips alpha, so an opaque black frame counts as unlit. It
    // reads the player's texture, so the player must be prepared.
    bool anyPixelLit() const {
        for (size_t i = 0; i < player->texture()->rgba.size(); i += 4)
            if (player->texture()->rgba[i] | player->texture()->rgba[i + 1] | player->texture()->rgba[i + 2])
                return true;
        return false;
    }
};

TEST_F(VideoFixture, ShippedVideoPreparesAndPlaysAtItsRateWhileTimeIsFrozen) {
    ASSERT_TRUE(prepareAndWait(kVideo));
    EXPECT_EQ(player->width(), 640);
    EXPECT_EQ(player->height(), 360);
    EXPECT_NEAR(player->frameRate(), 24.0, 0.01);
    EXPECT_EQ(image->texture(), player->texture());  // the raw image on the object shows it

    Time::setTimeScale(0);  // an advert on screen freezes the game, not the video
    player->play();
    t.seconds(2.0);
    EXPECT_TRUE(player->isPlaying());
    // 2 s at 24 fps on a 60 fps clock: every frame due is shown, none skipped, none twice.
    EXPECT_NEAR(double(player->framesShown()), 48.0, 1.0);
    EXPECT_TRUE(anyPixelLit());
    EXPECT_GT(player->texture()->version, 40u);
}

TEST_F(VideoFixture, PauseHoldsTheFrameAndPlayGoesOn) {
    ASSERT_TRUE(prepareAndWait(kVideo));
    player->play();
    t.seconds(1.0);
    player->pause();
    int64_t shown = player->framesShown();
    uint64_t version = player->texture()->version;
    t.seconds(1.0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->framesShown(), shown);
    EXPECT_EQ(player->texture()->version, version);
    player->play();
    t.seconds(0.5);
    // Half a second at 24 fps is 12 frames; asking for more than 10 leaves room for where the
    // pause fell between two frames.
    EXPECT_GT(player->framesShown(), shown + 10);
}

TEST_F(VideoFixture, EndsAfterItsLastFrameUnlessLooping) {
    ASSERT_TRUE(prepareAndWait(kVideo));
    int ends = 0;
    player->loopPointReached = [&] { ++ends; };
    player->play();
    t.seconds(5.5);  // the video is 5 s long
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ends, 1);
    // 5 s at 24 fps. The extra half second of running must neither add a frame nor call the end
    // handler again.
    EXPECT_EQ(player->framesShown(), 120);

    player->isLooping = true;
    // Preparing again starts the frame count over: 7 s gives about 168 frames, not 120 + 168.
    // Passing 120 shows that the clip wrapped round.
    ASSERT_TRUE(prepareAndWait(kVideo));
    player->play();
    t.seconds(7.0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(double(player->framesShown()), 7.0 * 24, 2.0);
}

TEST_F(VideoFixture, StopFromAnEarlierPrepareDoesNotLeakIntoTheNext) {
    ASSERT_TRUE(prepareAndWait(kVideo));
    player->play();
    t.seconds(0.5);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    ASSERT_TRUE(prepareAndWait(kVideo));
    player->play();
    t.seconds(0.5);
    // 0.5 s gives 12 frames; a count carried over from before stop() would give about 24.
    EXPECT_NEAR(double(player->framesShown()), 12.0, 1.0);
}

// Files that must not prepare: each gives exactly one error line and no texture.
TEST_F(VideoFixture, BadFilesFailPrepareWithOneErrorLine) {
    std::string dir = testing_support::makeTempDir("badvideo");
    std::string good = readAll(kVideo);
    // Guards the cuts below: with an unreadable source they would all be empty files and test the
    // same thing.
    ASSERT_GT(good.size(), 10000u);
    struct Case {
        const char* name;
        std::string bytes;
        bool create = true;
    };
    // The cuts remove half of the clip, its last 300 bytes, or all but its first 2000. Each must
    // fail while preparing, not later during play. The last entry is never written to disk.
    std::vector<Case> cases = {
        {"text.mp4", "this is not a video at all\n"},
        {"empty.mp4", ""},
        {"png_named_mp4.mp4", readAll(std::string(ZUBBY_SOURCE_DIR) + "/tools/house-ad-server/files/icon_paint.png")},
        {"cut_half.mp4", good.substr(0, good.size() / 2)},
        {"cut_near_end.mp4", good.substr(0, good.size() - 300)},
        {"cut_head.mp4", good.substr(0, 2000)},
        {"missing.mp4", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/" + c.name;
        if (c.create) writeAll(path, c.bytes);
        // A new capture for each file, so the counts below start from zero.
        LogCapture log;
        std::string received;
        // The handler refers to this round's string, so it has to be set again in each round
        // before preparing.
        player->errorReceived = [&](const std::string& e) { received = e; };
        EXPECT_FALSE(prepareAndWait(path));
        EXPECT_TRUE(player->hasFailed());
        EXPECT_FALSE(received.empty());
        int errors = 0;
        for (const LogLine& l : log.lines()) errors += l.level == LogLevel::Error;
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(log.count("Video: cannot prepare " + path + ": "), 1);
        player->play();  // playing a failed video does nothing
        t.frames(3);
        EXPECT_FALSE(player->isPlaying());
    }
}

// A video wider or taller than the limit is refused from its header: no frame is decoded.
TEST_F(VideoFixture, AVideoLargerThanTheLimitFailsPrepareWithOneLine) {
    struct Case {
        int maxWidth, maxHeight;
        bool plays;
    };
    // The limit is inclusive: exactly 640x360 plays. The other two are one pixel short on one side
    // with ample room on the other, so width and height are each shown to refuse alone.
    const Case cases[] = {{640, 360, true}, {639, 4096, false}, {4096, 359, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxWidth) + "x" + std::to_string(c.maxHeight));
        LogCapture log;
        player->maxWidth = c.maxWidth;
        player->maxHeight = c.maxHeight;
        EXPECT_EQ(prepareAndWait(kVideo), c.plays);
        if (c.plays) continue;
        EXPECT_EQ(log.count("Video: cannot prepare " + kVideo + ": video of 640x360 is larger than the limit of " +
                            std::to_string(c.maxWidth) + "x" + std::to_string(c.maxHeight)),
                  1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(player->framesShown(), 0);
    }
}

TEST(VideoDecoderTest, DecodesEveryFrameInOrderAndRewinds) {
    VideoDecoder d;
    std::string error;
    ASSERT_TRUE(d.open(kVideo, error)) << error;
    std::vector<uint8_t> rgba;
    // Starts below zero so that a first frame at time 0 passes the strictly rising check.
    double pts = 0, last = -1;
    int frames = 0;
    while (d.next(rgba, pts, error)) {
        EXPECT_GT(pts, last);
        last = pts;
        ++frames;
    }
    // next() returns false both at the end and on failure; an empty error tells that this was the
    // end.
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(rgba.size(), size_t(640 * 360 * 4));
    ASSERT_TRUE(d.rewind());
    ASSERT_TRUE(d.next(rgba, pts, error));
    EXPECT_NEAR(pts, 0.0, 1e-6);
}

}  // namespace

TEST_F(VideoFixture, APlayingVideoHoldsTheCalmUntilPausedOrSwitchedOff) {
    // With no idle time to wait for, calm follows within a frame once nothing holds it.
    t.runtime.calm().setIdleSeconds(0);
    ASSERT_TRUE(prepareAndWait(kVideo));
    t.frames(1);
    EXPECT_TRUE(t.runtime.calm().calm()) << "prepared, not playing";
    player->play();
    t.frames(2);
    EXPECT_STREQ(t.runtime.calm().reason(), "video");
    player->pause();
    t.frames(1);
    EXPECT_TRUE(t.runtime.calm().calm());
    // Playing again first matters: after the pause calm would hold anyway, and hiding the object
    // would prove nothing.
    player->play();
    t.frames(1);
    go->setActive(false);
    t.frames(1);
    EXPECT_TRUE(t.runtime.calm().calm()) << "a hidden player shows nothing";
}
