// Reading never throws: each failing read gives none and says why; an appended line file never
// glues a new line onto one that an earlier writer left cut off.
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/AnalyticsService.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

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
        EXPECT_EQ(error, "cannot read " + c.path + ": " + c.cause);
        // Cleared so that the text from readText cannot satisfy the check on readBytes.
        error.clear();
        EXPECT_FALSE(Files::readBytes(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    }
    Files::writeTextAtomic(dir + "/ok", "text");
    EXPECT_EQ(Files::readText(dir + "/ok"), "text");
}

TEST_F(FilesReadTest, AnAppendedLineStartsOnAFreshLine) {
    std::string path = dir + "/events.jsonl";
    std::ofstream(path) << R"({"name":"a"})"
                        << "\n"
                        << R"({"name":"cut)";  // a writer died mid-line
    // The file ends without a newline, so appendLine first has to write one; the second call finds
    // a finished line and must not add a blank one.
    ASSERT_TRUE(Files::appendLine(path, R"({"name":"b"})"));
    ASSERT_TRUE(Files::appendLine(path, R"({"name":"c"})"));
    // The cut line is kept as it is, unreadable but alone on its line, so b and c are not lost
    // with it.
    EXPECT_EQ(*Files::readText(path), "{\"name\":\"a\"}\n{\"name\":\"cut\n{\"name\":\"b\"}\n{\"name\":\"c\"}\n");
    std::string error;
    EXPECT_FALSE(Files::appendLine(dir, "x", &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

TEST_F(FilesReadTest, AnalyticsEventsAfterACutOffLineStayReadable) {
    testing_support::TestRuntime t{"analytics-cut"};
    std::string path = t.runtime.service<AnalyticsService>().filePath();
    // This replaces whatever the service may have written at startup. The temporary stream is
    // closed at the end of the statement, so the half line is in the file before the event is
    // appended.
    std::ofstream(path) << R"({"name":"half)";
    t.runtime.service<AnalyticsService>().logEvent("level_start");
    auto text = *Files::readText(path);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "{\"name\":\"half\n");
    // The cut line starts at offset 0 with no newline before it, so this match can only come from
    // what was appended.
    EXPECT_NE(text.find("\n{"), std::string::npos) << "the event's line starts fresh: " << text;
}

}  // namespace
