/*
 * Sends events and user properties to the analytics service and checks what it keeps, both in
 * memory and in its file. An accepted record takes one line in that file, so counting lines shows
 * what was written, including across several runtimes that share a data directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// A file that cannot be opened counts as 0 lines, and a last line without a newline still counts.
int lineCount(const std::string& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
}

TEST(AnalyticsServiceTest, CollectionSwitchIsHonoured) {
    testing_support::TestRuntime t{"analytics-service"};
    auto& s = t.runtime.service<AnalyticsService>();
    s.logEvent("first");
    s.setAnalyticsCollectionEnabled(false);
    s.logEvent("dropped");
    s.setUserProperty("kind", "dropped");
    s.setAnalyticsCollectionEnabled(true);
    s.setUserProperty("kind", "kept");
    ASSERT_EQ(s.records().size(), 2u);
    EXPECT_EQ(s.records()[1].kind, AnalyticsRecord::Kind::UserProperty);
    EXPECT_EQ(s.records()[1].value, "kept");
    EXPECT_EQ(lineCount(s.filePath()), 2);
}

TEST(AnalyticsServiceTest, FileIsAppendedAcrossRuns) {
    std::string dir = testing_support::makeTempDir("analytics-runs");
    for (int run = 0; run < 2; ++run) {
        RuntimeOptions o;
        o.dataDir = dir;
        Runtime rt(o);
        // The runtime is destroyed at the end of each pass, so the next one opens a file left by a
        // finished run.
        rt.service<AnalyticsService>().logEvent("run_" + std::to_string(run));
    }
    RuntimeOptions o;
    o.dataDir = dir;
    Runtime rt(o);
    // This third runtime logs nothing; two lines mean that neither later start truncated the file.
    EXPECT_EQ(lineCount(rt.service<AnalyticsService>().filePath()), 2);
}

TEST(AnalyticsServiceTest, NamesTheRealServiceWouldRejectAreDropped) {
    testing_support::TestRuntime t{"analytics-names"};
    auto& s = t.runtime.service<AnalyticsService>();
    LogCapture log;
    for (const char* bad :
         {"", "1_starts_with_digit", "main menu_mute", "a_name_that_is_far_too_long_for_the_service_x"})
        s.logEvent(bad);
    s.logEvent("ok_name_1");
    s.setUserProperty("property_name_longer_than_24", "x");
    EXPECT_EQ(s.eventNames(), std::vector<std::string>{"ok_name_1"});
    // Four event names (empty, leading digit, a space, 45 characters) and one 28-character
    // property name make five drops, each logged once.
    EXPECT_EQ(log.count("Analytics: dropped"), 5);
}

TEST(AnalyticsServiceTest, InvalidUtf8InAValueDoesNotThrow) {
    testing_support::TestRuntime t{"analytics-utf8"};
    auto& s = t.runtime.service<AnalyticsService>();
    // The bytes ff and fe never occur in UTF-8, and c3 below is a lead byte with nothing after it;
    // both records must still reach the file.
    s.logEvent("ev", {{"text", std::string("bad\xff\xfe")}});
    s.setUserProperty("prop", std::string("\xc3"));
    EXPECT_EQ(lineCount(s.filePath()), 2);
}

}  // namespace
