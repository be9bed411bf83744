/*
 * Checks the two text parsers: InputScript::parse, which turns a timed script into a list of
 * actions, and parseOptions, which turns command-line words into an Options. Both fill the object
 * passed in and return an error, so a result that tests false means success. One test per parser
 * goes through an accepted input field by field, and tables of bad input check the refusals. Each
 * bad case gets a fresh object, so nothing a failed parse left behind reaches the next one.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/Options.h"

using namespace zubby;

namespace {

TEST(InputScriptTest, ParsesEveryActionKind) {
    InputScript s;
    // The 6.2 line stands before the 0.5 line on purpose: the indexes below follow time order
    // (0.5, 6.2, 7, 7.4, 8, 9), not the order of the text.
    auto err = InputScript::parse(
        "# a comment\n"
        "6.2 tap @Play\n"
        "0.5 tap 960,540   # trailing comment\n"
        "\n"
        "7 press 100,200\n"
        "7.4 release 100,200\n"
        "8 drag @Canvas/Item 1200,300 1400,300 over 0.6\n"
        "9 key escape\n",
        s);
    ASSERT_FALSE(err) << *err;
    // Eight lines give six actions, as the comment line and the blank line add none. A wrong count
    // ends the test here, before the indexes up to 5 are used.
    ASSERT_EQ(s.actions.size(), 6u);
    EXPECT_EQ(s.actions[0].time, 0.5) << "sorted by time";
    EXPECT_EQ(s.actions[0].targets[0].screen, engine::Vec2(960, 540));
    EXPECT_TRUE(s.actions[1].targets[0].byObject);
    EXPECT_EQ(s.actions[1].targets[0].object, "Play");
    const ScriptAction& drag = s.actions[4];
    EXPECT_EQ(drag.kind, ScriptAction::Kind::Drag);
    EXPECT_EQ(drag.targets.size(), 3u);
    EXPECT_EQ(drag.targets[0].object, "Canvas/Item");
    EXPECT_DOUBLE_EQ(drag.duration, 0.6);
    EXPECT_EQ(s.actions[5].kind, ScriptAction::Kind::Key);
}

TEST(InputScriptTest, RejectsMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (auto c : std::vector<Case>{{"x tap 1,2", "line 1"},
                                    {"1 poke 1,2", "unknown action"},
                                    {"1 tap", "expected"},
                                    {"1 tap 1;2", "bad target"},
                                    {"1 drag 1,2", "two points"},
                                    {"1 tap 1,2 3,4", "exactly one"},
                                    {"1 tap 1,2 over 2", "'over'"},
                                    {"\n\n1 key f1", "line 3"},
                                    {"-1 tap 1,2", "non-negative"},
                                    {"nan tap 1,2", "non-negative number"},
                                    {"inf tap 1,2", "non-negative number"},
                                    {"1 tap inf,2", "bad target"},
                                    {"1 drag 1,2 3,4 over nan", "'over'"}}) {
        InputScript s;
        auto err = InputScript::parse(c.text, s);
        ASSERT_TRUE(err) << c.text;
        EXPECT_NE(err->find(c.fragment), std::string::npos) << c.text << " -> " << *err;
    }
}

TEST(OptionsTest, ParsesAndRejects) {
    Options o;
    EXPECT_FALSE(parseOptions(
        {"--headless", "--frames", "120", "--seed", "7", "--autoplay", "--autoplay-games", "2", "--dump-ui", "6.5",
         "--screenshots", "out", "--every", "0.5", "--level", "GAME10", "--ambient-fps", "0"},
        o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.autoplayGames, 2);
    EXPECT_DOUBLE_EQ(*o.dumpUiAt, 6.5);
    EXPECT_DOUBLE_EQ(o.screenshotEvery, 0.5);
    EXPECT_EQ(o.level, "GAME10");
    EXPECT_EQ(o.ambientFps, 0) << "given, so off even where a window would default to 30";
    // Left unset by default, so a given 0 can be told from no option at all.
    EXPECT_FALSE(Options().ambientFps.has_value());
    for (auto bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                          {"--frames", "-3"},
                                                          {"--seed", "x"},
                                                          {"--every", "0"},
                                                          {"--bogus"},
                                                          {"--level", "GAME11"},
                                                          {"--level", "GAME01"},
                                                          {"--level", "HOME1"},
                                                          {"--level"},
                                                          {"--ambient-fps", "-1"},
                                                          {"--ambient-fps", "30.5"},
                                                          {"--ambient-fps"}}) {
        Options p;
        EXPECT_TRUE(parseOptions(bad, p)) << bad[0];
    }
}

}  // namespace
