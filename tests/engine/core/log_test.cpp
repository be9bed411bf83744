/*
 * Tests the log and its sinks, plus the lines that other parts of the engine write to it. A line
 * reaches the registered sinks with its text unchanged, while a separate function strips markup
 * for the console. Sinks are known by id and may log or remove themselves from within a call;
 * removal waits for calls still running on other threads. LogCapture gathers the lines that the
 * tests then check.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

TEST(LogTest, ConsoleTextLosesRichTextMarkupOnly) {
    // Tags with a known name are removed, while a lone <, a bracketed phrase or a tag without its
    // > is left alone.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=yellow>GA log:</color> level_start", "GA log: level_start"},
        {"<color=#ff0000ff>Ads log [Banner]:</color> loaded", "Ads log [Banner]: loaded"},
        {"<b>bold</b> and <size=40>big</size>", "bold and big"},
        {"a < b and c > d, <not a tag>", "a < b and c > d, <not a tag>"},
        {"unclosed <color=red", "unclosed <color=red"},
    };
    for (auto& c : cases) EXPECT_EQ(Log::stripMarkup(c.in), c.out) << c.in;
}

TEST(LogTest, SinksKeepTheTextAndMayLogOrRemoveThemselves) {
    LogCapture capture;
    int self = 0;
    int calls = 0;
    self = Log::addSink([&](const LogLine& l) {
        ++calls;
        // This does not recurse without end, as the nested text is not the one tested for. The
        // tagged line does not match either, so the nested line appears once.
        if (l.text == "first") Log::info("from a sink");  // the log's lock is not held here
        if (l.text == "last") Log::removeSink(self);
    });
    Log::info("<color=green>first</color>");
    Log::info("first");
    Log::info("last");
    Log::info("after");
    EXPECT_EQ(calls, 4) << "first (tagged), first, its nested line, last";
    EXPECT_TRUE(capture.contains("<color=green>first</color>")) << "sinks see the text untouched";
    EXPECT_EQ(capture.count("from a sink"), 1);
    Log::debug("a debug line");
    EXPECT_TRUE(capture.contains(LogLevel::Debug, "a debug line")) << "sinks see debug lines";
}

TEST(LogTest, RemovingASinkWaitsForCallsOnOtherThreads) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < 3; ++i)
        writers.emplace_back([&] {
            while (!stop) Log::debug("worker line");
        });
    for (int round = 0; round < 200; ++round) {
        auto seen = std::make_unique<std::atomic<int>>(0);
        // The sink holds a bare pointer to a counter freed a few lines on. removeSink must
        // therefore return only when no other thread is still inside the sink.
        int id = Log::addSink([p = seen.get()](const LogLine&) { p->fetch_add(1); });
        std::this_thread::yield();
        Log::removeSink(id);
        seen.reset();  // a sink still running here would touch freed memory (address sanitizer)
    }
    stop = true;
    for (auto& w : writers) w.join();
}

TEST(LogTest, ADataFolderThatCannotBeMadeIsReportedOnceWithItsCause) {
    std::string base = testing_support::makeTempDir("blocked-data");
    // A file in the middle of the path makes creating data/inner fail whatever rights the user
    // has.
    std::ofstream(base + "/data") << "a file where the folder should be";
    LogCapture capture;
    {
        RuntimeOptions o;
        o.dataDir = base + "/data/inner";
        Runtime rt(o);
        Application::persistentDataPath();
        Application::persistentDataPath();
    }
    EXPECT_EQ(capture.count("cannot be created"), 1);
    EXPECT_TRUE(capture.contains(LogLevel::Error, base + "/data/inner"));
    EXPECT_TRUE(capture.contains("Not a directory")) << "the system's reason";
    std::filesystem::remove_all(base);
}

TEST(LogTest, VerboseFollowsSoundsAndSceneLoads) {
    testing_support::TestRuntime t{"verbose"};
    t.runtime.scenes().registerScene("Somewhere", [](Scene&) {});
    auto* src = GameObject::create("speaker")->addComponent<AudioSource>();
    src->clip = AudioClip::load("audio/Button.wav");
    ASSERT_TRUE(src->clip && src->clip->valid);
    LogCapture capture;
    src->play();
    src->stop();
    t.runtime.scenes().loadSceneNow("Somewhere");
    EXPECT_TRUE(capture.lines().empty()) << "quiet unless verbose";

    Log::setVerbose(true);
    // Loading the scene took the first speaker with it, so src is pointed at a new one.
    src = GameObject::create("speaker")->addComponent<AudioSource>();
    src->clip = AudioClip::load("audio/Button.wav");
    src->play();
    src->stop();
    src->play();
    // Longer than the clip, so this sound ends by itself and is logged as ended, not stopped.
    t.seconds(src->clip->length + 0.1);
    t.runtime.scenes().loadSceneNow("Somewhere");
    // The switch is global and would otherwise stay on for the tests that follow.
    Log::setVerbose(false);
    std::vector<std::string> texts;
    for (auto& l : capture.lines()) texts.push_back(l.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Sound started: Button", "Sound stopped: Button", "Sound started: Button",
                                        "Sound ended: Button", "Scene loaded: Somewhere"}));
}

}  // namespace
