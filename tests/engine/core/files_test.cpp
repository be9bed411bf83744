// Reading never throws: each failing read gives none and says why; an appended line file never
// glues a new line onto one that an earlier writer left cut off.
#include "engine/core/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StoredIds.h"
#include "engine/services/AnalyticsService.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Gives each test a temporary folder of its own, removed with everything in it when the fixture is
// destroyed, whether or not the test passed.
struct FilesReadTest : ::testing::Test {
    std::string dir = testing_support::makeTempDir("files");
    ~FilesReadTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(FilesReadTest, EveryFailedReadGivesNoneAndItsCause) {
    std::filesystem::create_directories(dir + "/folder");
    struct Case {
        std::string path;
        const char* cause;
    } cases[] = {
        {dir + "/folder", "it is a folder, not a file"},
        {dir + "/missing", "No such file or directory"},
        {dir + "/missing/below", "No such file or directory"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Files::readText(c.path, &error)) << c.path;
        // The whole message is compared for readText, so its prefix, path and cause are fixed;
        // readBytes is held to the cause alone.
        EXPECT_EQ(error, "cannot read " + c.path + ": " + c.cause);
        error.clear();
        EXPECT_FALSE(Files::readBytes(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    }
    Files::writeTextAtomic(dir + "/ok", "text");
    EXPECT_EQ(Files::readText(dir + "/ok"), "text");
}

TEST_F(FilesReadTest, AnAppendedLineStartsOnAFreshLine) {
    std::string path = dir + "/events.jsonl";
    // The stream is a temporary, closed and flushed at the end of this statement, so the half line
    // is on disk before the first append looks at it.
    std::ofstream(path) << R"({"name":"a"})"
                        << "\n"
                        << R"({"name":"cut)";  // a writer died mid-line
    ASSERT_TRUE(Files::appendLine(path, R"({"name":"b"})"));
    ASSERT_TRUE(Files::appendLine(path, R"({"name":"c"})"));
    // The first append finds no line break at the end of the file and puts one before its line;
    // the second finds one and adds nothing. The cut line stays as it was, so four lines result
    // and no blank one.
    EXPECT_EQ(*Files::readText(path), "{\"name\":\"a\"}\n{\"name\":\"cut\n{\"name\":\"b\"}\n{\"name\":\"c\"}\n");
    std::string error;
    EXPECT_FALSE(Files::appendLine(dir, "x", &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

TEST_F(FilesReadTest, AnalyticsEventsAfterACutOffLineStayReadable) {
    testing_support::TestRuntime t{"analytics-cut"};
    std::string path = t.runtime.service<AnalyticsService>().filePath();
    // Written over the service's own file before the event is logged, so the repair has to work
    // through the service and not just through a direct appendLine.
    std::ofstream(path) << R"({"name":"half)";
    t.runtime.service<AnalyticsService>().logEvent("level_start");
    auto text = *Files::readText(path);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "{\"name\":\"half\n");
    EXPECT_NE(text.find("\n{"), std::string::npos) << "the event's line starts fresh: " << text;
}

}  // namespace

namespace {

// Runs `read` with a limit: a read that blocks on the FIFO at `fifo` is freed by opening the
// FIFO's other end, and reported.
template <class F>
auto withoutBlocking(const std::string& fifo, F read) {
    // The read gets its own thread so the test can time it. The future of std::async waits for
    // that thread when destroyed, so just giving up after the limit would hang here as well.
    auto future = std::async(std::launch::async, read);
    if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // With O_NONBLOCK this open succeeds if a reader is waiting and otherwise fails instead of
        // blocking. Closing the descriptor then gives the reader end of file, so the get() below
        // can return.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        ADD_FAILURE() << "blocked on the FIFO " << fifo;
    }
    return future.get();
}

TEST_F(FilesReadTest, AFifoOrOtherNonRegularFileIsRefusedBeforeOpenCouldBlock) {
    std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(withoutBlocking(fifo, [&] { return Files::readText(fifo, &error).has_value(); }));
    EXPECT_EQ(error, "cannot read " + fifo + ": not a regular file");
    // /dev/zero opens without blocking but has no end, so a read that went ahead would go on
    // filling memory; it has to be refused by its file type.
    EXPECT_FALSE(withoutBlocking(fifo, [&] { return Files::readBytes("/dev/zero").has_value(); }));
    EXPECT_FALSE(withoutBlocking(fifo, [&] { return Files::appendLine(fifo, "x", &error); }));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // A FIFO left where a temporary file goes does not hold up the write either.
    std::string target = dir + "/kept.json";
    // The name is built from the target, .tmp and this process's id, and must match the one
    // writeTextAtomic picks, or the FIFO would not be in its way.
    ASSERT_EQ(mkfifo((target + ".tmp" + std::to_string(::getpid())).c_str(), 0644), 0);
    EXPECT_TRUE(withoutBlocking(fifo, [&] { return Files::writeTextAtomic(target, "{}", &error); })) << error;
    EXPECT_EQ(Files::readText(target), "{}");
}

TEST(DataFolderTest, TemporaryFilesOfAnInterruptedWriteAreRemovedAtStart) {
    std::string dir = testing_support::makeTempDir("leftovers");
    // pids past the kernel's largest (4194304) cannot be running.
    const char* leftovers[] = {"settings.json.tmp4194305", "temp_video_3.mp4.tmp4194306", "push_token.tmp77777777"};
    // Near misses of the pattern name, .tmp, digits: no digits, a letter before the digit, nothing
    // before .tmp, and no .tmp at all.
    const char* kept[] = {"settings.json", "notes.tmp", "video.tmpx1", ".tmp123", "default_icon.png.next"};
    for (const char* name : leftovers) ASSERT_TRUE(Files::writeTextAtomic(dir + "/" + name, "half"));
    for (const char* name : kept) ASSERT_TRUE(Files::writeTextAtomic(dir + "/" + name, "keep"));
    // The parent process is alive while the test runs, so its id stands for a writer still at
    // work, whose file must be left alone.
    std::string live = "device_id.tmp" + std::to_string(::getppid());  // a writer still running
    ASSERT_TRUE(Files::writeTextAtomic(dir + "/" + live, "busy"));
    {
        LogCapture log;
        RuntimeOptions o;
        o.dataDir = dir;
        Runtime rt(o);
        rt.persistentDataPath();
        EXPECT_EQ(log.count("removed 3 temporary files of an interrupted write"), 1);
    }
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
    for (const char* name : kept) EXPECT_TRUE(Files::exists(dir + "/" + name)) << name;
    EXPECT_TRUE(Files::exists(dir + "/" + live));
    std::filesystem::remove_all(dir);
}

// A kept id that is not one (a disk fault's bytes, a FIFO) is replaced with one line, and the
// device record that carries it still builds.
TEST(DataFolderTest, AKeptDeviceIdOfTheWrongShapeIsReplaced) {
    std::string noise;
    // 73 is odd, so the first 256 steps pass through each byte value once, starting at 41, 114,
    // 187. The content is the same on each run and includes zero bytes, line breaks and invalid
    // UTF-8.
    for (int i = 0; i < 300; ++i) noise += char((i * 73 + 41) % 256);
    struct Case {
        const char* name;
        std::string content;
        bool fifo;
    };
    std::vector<Case> cases = {
        {"random bytes", noise, false},
        {"too short", "abc", false},
        {"a line break", "0123456789abcdef0123\n", false},
        {"a FIFO", "", true},
    };
    for (auto& c : cases) {
        testing_support::TestRuntime t{"device-id"};
        std::string path = t.dataDir + "/device_id";
        if (c.fifo)
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        else
            ASSERT_TRUE(Files::writeTextAtomic(path, c.content));
        LogCapture log;
        // The FIFO case could block inside the id lookup, so the call runs under the time limit.
        std::string id = withoutBlocking(path, [] { return Application::deviceUniqueIdentifier(); });
        EXPECT_TRUE(stored_ids::isDeviceId(id)) << c.name;
        EXPECT_EQ(log.count("Device id: "), 1) << c.name;
        // dump() throws on a string that is not valid UTF-8, which is what the random bytes would
        // cause if they were passed on as the id.
        EXPECT_NO_THROW((void)nlohmann::json(id).dump()) << c.name;
        EXPECT_EQ(Application::deviceUniqueIdentifier(), id) << c.name << ": the new id is kept";
    }
}

}  // namespace
