/*
 * Checks FileLib against a real data folder and a local HTTP server: short paths, file operations,
 * sprite conversion and the text, image and video downloads. FileLibTest owns the runtime and a
 * host component, and FileLibDownloadTest adds a server with one route per situation. Download
 * tests start a request, pump frames with runUntil until the callback has counted a call, then
 * look at the result and the captured log. Callbacks capture locals by reference, so a test must
 * see its completion before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncWork.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/TestHttpServer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/toolkit/FileLib.h"
#include "support/HostilePictures.h"
#include "support/TestRuntime.h"

using engine::LogCapture;
using engine::LogLevel;
using JRB::Common::FileLib;
using testing_support::runUntil;

namespace {

// An empty component that gives the downloads something to run on; the last test starts a routine
// on it directly.
struct Host : engine::Component {};

// A 3 x 2 picture whose pixels all differ.
std::vector<uint8_t> smallPng() {
    std::vector<uint8_t> rgba;
    // Pixel i gets red 40 * i and green 255 - 40 * i, so red runs 0, 40, ... 200 and both stay
    // within a byte. Six pixels of four bytes fill the 3 x 2 picture, and swapped or lost pixels
    // would show in a comparison.
    for (int i = 0; i < 6; ++i) rgba.insert(rgba.end(), {uint8_t(40 * i), uint8_t(255 - 40 * i), 7, 255});
    return engine::Texture::fromPixels(3, 2, rgba)->encodePng();
}

class FileLibTest : public ::testing::Test {
protected:
    // The runtime member t is already constructed when SetUp runs, so the object is created inside
    // a live runtime. Until then host is null.
    void SetUp() override { host = engine::GameObject::create("host")->addComponent<Host>(); }
    std::string dataDir() const { return engine::Application::persistentDataPath(); }
    testing_support::TestRuntime t{"filelib"};
    Host* host = nullptr;
};

TEST_F(FileLibTest, ShortPathsLiveInTheDataFolder) {
    // The conversion only builds the path: default_icon.png has not been written at this point.
    EXPECT_EQ(FileLib::ConvertShortPathToFullPath("default_icon.png"), dataDir() + "/default_icon.png");
    LogCapture log;
    EXPECT_FALSE(FileLib::LoadFileOnDisk("missing.bin"));
    EXPECT_TRUE(log.lines().empty()) << "a missing file is no error";
    EXPECT_FALSE(FileLib::CheckFileOnDisk("a.bin"));

    EXPECT_TRUE(FileLib::SaveFileOnDisk("a.bin", {1, 2, 3}));
    EXPECT_TRUE(FileLib::CheckFileOnDisk("a.bin"));
    EXPECT_EQ(FileLib::LoadFileOnDisk("a.bin").value(), (std::vector<uint8_t>{1, 2, 3}));
    // Saving one byte over three must replace the file as a whole; the exact comparison below
    // would catch a leftover 2 and 3.
    EXPECT_TRUE(FileLib::SaveFileOnDisk("a.bin", {9}));
    EXPECT_EQ(FileLib::LoadFileOnDisk("a.bin").value(), std::vector<uint8_t>{9});

    EXPECT_TRUE(FileLib::CopyFile("a.bin", "b.bin"));
    EXPECT_FALSE(FileLib::CopyFile("a.bin", "b.bin")) << "the destination must not exist";
    FileLib::DeleteFile("a.bin");
    // The second delete meets no file and must pass quietly, so callers need not check first.
    FileLib::DeleteFile("a.bin");
    EXPECT_FALSE(FileLib::CheckFileOnDisk("a.bin"));
    EXPECT_TRUE(FileLib::CheckFileOnDisk("b.bin"));
}

TEST_F(FileLibTest, ShortPathsThatLeaveTheFolderAreRefused) {
    // The third path goes into sub and then up twice, which ends one level above the data folder
    // just like the second, though it does not begin with dots.
    for (const std::string bad : {"/etc/passwd", "../outside.txt", "sub/../../outside.txt", ""}) {
        SCOPED_TRACE(bad);
        // A fresh capture for each path, so the error found at the end of the round belongs to
        // this path and not to an earlier one.
        LogCapture log;
        EXPECT_EQ(FileLib::ConvertShortPathToFullPath(bad), "");
        EXPECT_FALSE(FileLib::SaveFileOnDisk(bad, {1}));
        EXPECT_FALSE(FileLib::LoadFileOnDisk(bad));
        EXPECT_FALSE(FileLib::CheckFileOnDisk(bad));
        EXPECT_TRUE(log.contains(LogLevel::Error, "refused the short path"));
    }
    // A false return alone would not prove that nothing was written, so the place both climbing
    // paths point to is checked as well.
    EXPECT_FALSE(engine::Files::exists(dataDir() + "/../outside.txt"));
}

TEST_F(FileLibTest, SpritesToBytesAndBack) {
    auto sprite = FileLib::ConvertBytesToSprite(smallPng());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width, 3);
    EXPECT_EQ(sprite->texture->height, 2);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 3, 2));
    EXPECT_EQ(sprite->pivot, engine::Vec2(0, 0));
    // Pixels are compared rather than encoded bytes: PNG is lossless, so the pixels must match
    // even if two encodings of them differ.
    auto again = FileLib::ConvertBytesToSprite(FileLib::ConvertSpriteToBytes(sprite));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture->rgba, sprite->texture->rgba);

    LogCapture log;
    EXPECT_EQ(FileLib::ConvertBytesToSprite({1, 2, 3}), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "could not be decoded"));
    EXPECT_TRUE(FileLib::ConvertSpriteToBytes(nullptr).empty());
}

class FileLibDownloadTest : public FileLibTest {
protected:
    void SetUp() override {
        FileLibTest::SetUp();
        // Keeps the stalled-server cases short: a request with no data coming in is given up after
        // 0.3 seconds.
        t.runtime.service<engine::HttpService>().defaultTimeouts.stallSeconds = 0.3;
        server.server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"code\":0}", "application/json");
        });
        server.server.Get("/video.mp4", [](const httplib::Request&, httplib::Response& res) {
            // Serves 32768 bytes in eight chunks of 4096 with a 10 ms pause before each, so the
            // transfer lasts long enough for progress between 0 and 1 to be seen. Each chunk
            // repeats one letter chosen by its offset, from 'a' at 0 to 'h' at 28672.
            res.set_content_provider(8 * 4096, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                std::string chunk(4096, char('a' + offset / 4096));
                sink.write(chunk.data(), chunk.size());
                return true;
            });
        });
        server.server.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = smallPng();
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.server.Get("/huge.jpg", [](const httplib::Request&, httplib::Response& res) {
            auto jpeg = testing_support::jpegDeclaring(65500, 65500);
            res.set_content(std::string(jpeg.begin(), jpeg.end()), "image/jpeg");
        });
        server.server.Get("/not-an-image.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>maintenance</html>", "image/png");
        });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        // Captures this because the handler calls hang() on the fixture's server before answering.
        server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            server.hang();
            res.set_content("late", "text/plain");
        });
        server.server.Get("/cut.mp4", [](const httplib::Request&, httplib::Response& res) {
            // Promises 10000 bytes, sends 5000, then returns false on the next call. That ends the
            // response early, so the client holds half a body that does not match the declared
            // length.
            res.set_content_provider(10000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                std::string half(5000, 'v');
                sink.write(half.data(), half.size());
                return true;
            });
        });
        // Routes are registered before the server starts, so no request can arrive ahead of its
        // handler.
        server.start();
    }
    // Being a member of the derived fixture, the server is destroyed before the runtime in the
    // base class.
    testing_support::TestHttpServer server;
};

// What a download's callbacks reported. Counting calls, rather than keeping a flag, lets a test
// tell one completion from two.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::string value;
    std::vector<float> progress;
};

TEST_F(FileLibDownloadTest, TextDownloadSucceeds) {
    Outcome o;
    FileLib::DownloadText(
        host, server.url("/text"),
        [&](bool ok, const std::string& text) {
            ++o.calls;
            o.success = ok;
            o.value = text;
        },
        [&](float p) { o.progress.push_back(p); });
    ASSERT_TRUE(runUntil(t, [&] { return o.calls > 0; }));
    // A few more frames after the first completion, so that a second one would have the chance to
    // raise the count above 1.
    t.frames(3);
    EXPECT_EQ(o.calls, 1);
    EXPECT_TRUE(o.success);
    EXPECT_EQ(o.value, "{\"code\":0}");
    ASSERT_FALSE(o.progress.empty()) << "progress is reported while the request runs";
    EXPECT_EQ(o.progress.front(), 0.0f);
}

TEST_F(FileLibDownloadTest, ImageDownloadGivesASpriteOverTheWholePicture) {
    int calls = 0;
    std::shared_ptr<engine::Sprite> got;
    FileLib::DownloadTexture(host, server.url("/image.png"), [&](bool ok, std::shared_ptr<engine::Sprite> sprite) {
        ++calls;
        EXPECT_TRUE(ok);
        got = sprite;
    });
    ASSERT_TRUE(runUntil(t, [&] { return calls > 0; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->rect, engine::Rect(0, 0, 3, 2));
    EXPECT_EQ(got->pivot, engine::Vec2(0, 0));
    EXPECT_EQ(got->texture->rgba.size(), 3u * 2u * 4u);
}

TEST_F(FileLibDownloadTest, ImageThatDoesNotDecodeIsAFailure) {
    LogCapture log;
    int calls = 0;
    bool success = true;
    // Starts as a real sprite, and success as true, so the checks below pass only if the callback
    // really delivered null and false.
    std::shared_ptr<engine::Sprite> got = std::make_shared<engine::Sprite>();
    FileLib::DownloadTexture(host, server.url("/not-an-image.png"), [&](bool ok, std::shared_ptr<engine::Sprite> s) {
        ++calls;
        success = ok;
        got = s;
    });
    ASSERT_TRUE(runUntil(t, [&] { return calls > 0; }));
    EXPECT_FALSE(success);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(log.count("Error: "), 1);
}

// A few hundred bytes declaring 65500x65500: refused from the header with one line, below the
// caller's pixel limit or the default one.
TEST_F(FileLibDownloadTest, APictureDeclaringMorePixelsThanTheLimitIsRefusedWithOneLine) {
    // 65500 x 65500 is 4290250000 pixels, far above the first limit of 4194304. The side also fits
    // the 16-bit size fields of a JPEG header, whose largest value is 65535.
    for (uint64_t limit : {uint64_t(2048 * 2048), engine::image_codec::kDefaultMaxPixels}) {
        LogCapture log;
        int calls = 0;
        bool success = true;
        FileLib::DownloadTexture(
            host, server.url("/huge.jpg"),
            [&](bool ok, std::shared_ptr<engine::Sprite>) {
                ++calls;
                success = ok;
            },
            {}, 0, 0, limit);
        ASSERT_TRUE(runUntil(t, [&] { return calls > 0; }));
        EXPECT_FALSE(success);
        EXPECT_EQ(log.count("Error: "), 1);
        // The message must name the limit in force, which shows that the value passed in, and not
        // some fixed one, was applied.
        EXPECT_EQ(log.count("declares 65500x65500 pixels, more than the limit of " + std::to_string(limit)), 1);
    }
    LogCapture log;
    // The direct conversion obeys a limit too: 16384 x 16384 is 268435456 pixels, 64 times the
    // 4194304 allowed.
    EXPECT_EQ(FileLib::ConvertBytesToSprite(testing_support::pngDeclaring(16384, 16384), 2048 * 2048), nullptr);
    EXPECT_EQ(log.count("declares 16384x16384 pixels"), 1);
}

// Pictures decode on the worker pool, never in the frame: with no worker to be had the download
// fails with its reason instead of decoding on the main thread.
TEST_F(FileLibDownloadTest, PicturesAreDecodedOnTheWorkerPool) {
    // Set before the download starts, so the refusal is in place when the fetched picture needs a
    // worker. It is lifted again once the callback has come.
    engine::AsyncWork::pool().refuseThreadStarts(true);
    LogCapture log;
    int calls = 0;
    bool success = true;
    FileLib::DownloadTexture(host, server.url("/image.png"), [&](bool ok, std::shared_ptr<engine::Sprite>) {
        ++calls;
        success = ok;
    });
    ASSERT_TRUE(runUntil(t, [&] { return calls > 0; }));
    engine::AsyncWork::pool().refuseThreadStarts(false);
    EXPECT_FALSE(success);
    EXPECT_EQ(log.count("no worker to decode it"), 1);
}

TEST_F(FileLibDownloadTest, VideoDownloadIsSavedAndReportsProgress) {
    // An older file already sits under the target name; the size check further down shows that the
    // download replaced it.
    engine::Files::writeTextAtomic(dataDir() + "/temp_video_0.mp4", "old");
    Outcome o;
    FileLib::DownloadAndSaveVideo(
        host, server.url("/video.mp4"), "temp_video_0.mp4",
        [&](bool ok, const std::string& path) {
            ++o.calls;
            o.success = ok;
            o.value = path;
        },
        [&](float p) { o.progress.push_back(p); });
    ASSERT_TRUE(runUntil(t, [&] { return o.calls > 0; }));
    EXPECT_TRUE(o.success);
    EXPECT_EQ(o.value, dataDir() + "/temp_video_0.mp4");
    auto bytes = engine::Files::readBytes(o.value);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 8u * 4096u);
    // The last byte has offset 32767 and so lies in chunk 7, which is filled with 'a' + 7 = 'h'.
    // Together with the size this shows that the end of the body arrived.
    EXPECT_EQ((*bytes)[8 * 4096 - 1], 'h');
    // Reports of just 0 and 1 would meet the range checks, so at least one value strictly between
    // them is required.
    bool between = false;
    for (float p : o.progress) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
        if (p > 0.0f && p < 1.0f) between = true;
    }
    EXPECT_TRUE(between);
}

// Runs four kinds of failure through three kinds of download, twelve combinations, and holds them
// all to the same contract: one callback with false and an empty value, one error line and no
// saved file.
TEST_F(FileLibDownloadTest, EveryFailureLogsOneErrorAndCompletesOnceWithFalse) {
    struct Case {
        const char* what;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"HTTP error status", server.url("/missing")},
        {"connection refused", "http://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/x"},
        {"stalled server", server.url("/stall")},
        {"body cut off", server.url("/cut.mp4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* kind : {"text", "image", "video"}) {
            SCOPED_TRACE(kind);
            LogCapture log;
            Outcome o;
            // Shared by the three kinds. The image branch turns its sprite into "sprite" or an
            // empty string first, so the same check on value also proves that a failed image hands
            // over null.
            auto done = [&](bool ok, const std::string& value) {
                ++o.calls;
                o.success = ok;
                o.value = value;
            };
            // kind is a char pointer, so it is compared through std::string to match the text
            // rather than the address.
            if (kind == std::string("video"))
                FileLib::DownloadAndSaveVideo(host, c.url, "clip.mp4", done);
            else if (kind == std::string("image"))
                FileLib::DownloadTexture(
                    host, c.url, [&](bool ok, std::shared_ptr<engine::Sprite> s) { done(ok, s ? "sprite" : ""); });
            else
                FileLib::DownloadText(host, c.url, done);
            ASSERT_TRUE(runUntil(t, [&] { return o.calls > 0; }));
            t.frames(3);
            EXPECT_EQ(o.calls, 1);
            EXPECT_FALSE(o.success);
            EXPECT_EQ(o.value, "");
            EXPECT_EQ(log.count("Error: "), 1);
            // Matters most for the cut-off body, where 5000 bytes had arrived before the failure.
            EXPECT_FALSE(FileLib::CheckFileOnDisk("clip.mp4")) << "no file is left under the short path";
        }
    }
}

TEST_F(FileLibDownloadTest, VideoToARefusedShortPathIsNotRequested) {
    LogCapture log;
    Outcome o;
    FileLib::DownloadAndSaveVideo(host, server.url("/video.mp4"), "../escape.mp4", [&](bool ok, const std::string&) {
        ++o.calls;
        o.success = ok;
    });
    // Checked with no frame run in between: a refused path completes inside the call itself, and
    // the service holds no request afterwards.
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.success);
    EXPECT_EQ(t.runtime.service<engine::HttpService>().activeCount(), 0u);
    EXPECT_EQ(log.count("Error: "), 1);
}

TEST_F(FileLibDownloadTest, UnstartedRoutineRunsWhereTheCallerStartsIt) {
    Outcome o;
    auto routine = FileLib::DownloadTextIE(server.url("/text"), [&](bool ok, const std::string&) {
        ++o.calls;
        o.success = ok;
    });
    // Five frames pass without a callback, because DownloadTextIE hands back a routine that does
    // nothing until someone starts it.
    t.frames(5);
    EXPECT_EQ(o.calls, 0);
    // The routine is moved into the host, which runs it from here on; the local variable must not
    // be used again.
    host->startRoutine(std::move(routine));
    ASSERT_TRUE(runUntil(t, [&] { return o.calls > 0; }));
    EXPECT_TRUE(o.success);
}

}  // namespace
